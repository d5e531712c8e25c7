/*
 * Runs a mini-game in which holding a button lowers objects into a blender one after another. Init
 * creates the level and shows the first object; while the button is down, each update moves the
 * current one. OnBlendObjectFinish brings on the next object or, after the last, starts the
 * finish, which awards the points, raises Won, pauses and then ends the mini-game as won.
 */
#include "game/minigames/blend_game/blend_game_controller.h"

#include "engine/animation/tween.h"
#include "engine/core/time.h"

namespace zestivo::blend_game {
namespace {

constexpr int kPoints = 180;
constexpr float kSecondsToAdmire = 1.8f;

}  // namespace

void BlendGameController::OnCreate() {
  Instance = this;
  _manager = GetNode().FindInParents<MiniGameManager>();
}

void BlendGameController::Init(int levelIndex) {
  _currentLevel = _levels.at(levelIndex).Instantiate(GetNode());
  _currentLevel->GetNode().SetActive(true);
  ShowBlendObject(0);
  Controls_Enable();
}

void BlendGameController::Controls_Enable() { _interactable->GetNode().SetActive(true); }

void BlendGameController::Controls_Disable() { _interactable->GetNode().SetActive(false); }

void BlendGameController::OnButtonDown() {
  _buttonDown = true;
  // Disconnecting first keeps a second press without a release from connecting twice and doubling
  // the speed.
  Updated.Disconnect(this, &BlendGameController::MoveDownBlendObject);
  Updated.Connect(this, &BlendGameController::MoveDownBlendObject);
}

void BlendGameController::OnButtonUp() {
  _buttonDown = false;
  // Closing waits for the object's piece time. The flag is checked when the timer fires, not when
  // it is set, so a finish in between is not followed by a "Close" trigger.
  Tween::After(*this, _currentBlendObject->BlendPieceTime(), [this] {
    if (_finished) return;
    _currentLevel->BlenderAnimator->ResetTrigger("Open");
    _currentLevel->BlenderAnimator->SetTrigger("Close");
  });
  Updated.Disconnect(this, &BlendGameController::MoveDownBlendObject);
}

void BlendGameController::MoveDownBlendObject() {
  // Scaling by the frame time keeps the speed the same at any frame rate.
  if (_readyToMoveDown) _currentBlendObject->GetNode().MoveBy(kDown * _moveDownSpeed * Time::Delta());
}

void BlendGameController::OnBlend() {
  if (!_finished && _buttonDown) _currentLevel->BlenderAnimator->SetTrigger("Open");
}

void BlendGameController::OnBlendObjectFinish() {
  // Stops the used object even while the button is held; ShowBlendObject allows movement again for
  // the next one.
  _readyToMoveDown = false;
  // With three objects, index 1 leads to Next because 2 < 3, and index 2 leads to Finish.
  if (_currentBlendObjectIndex + 1 < std::ssize(_currentLevel->BlendObjects)) {
    Next();
  } else {
    Finish();
  }
}

void BlendGameController::Next() {
  _currentBlendObject->GetNode().SetActive(false);
  ShowBlendObject(_currentBlendObjectIndex + 1);
}

void BlendGameController::ShowBlendObject(int index) {
  _currentBlendObjectIndex = index;
  _currentBlendObject = _currentLevel->BlendObjects.at(index);
  _currentBlendObject->GetNode().SetActive(true);
  _readyToMoveDown = true;
  // Raised after the state is updated, so listeners see the new object as current. Init raises it
  // too, with index 0, so a listener must be connected before that to hear it.
  BlendObjectShown.Raise(index);
}

void BlendGameController::Finish() {
  // Lets only the first call through, so the points are awarded once.
  if (std::exchange(_finished, true)) return;
  StartRoutine(FinishRoutine());
}

Routine BlendGameController::FinishRoutine() {
  Controls_Disable();
  // The button may still be held at this point, so the release is done by hand to end the
  // movement. _finished is already true, which turns the closing timer it starts into a no-op.
  OnButtonUp();
  _currentBlendObject->GetNode().SetActive(false);
  _currentLevel->BlenderAnimator->SetTrigger("Finish");
  _manager->GainScore(kPoints, FeedbackType::LargeFeedback);
  Won.Raise();
  co_await Seconds(kSecondsToAdmire);
  _manager->FinishMiniGame(true);
}

MeshRenderer& BlendGameController::GetLiquidBlendShape(int id) const { return *_currentLevel->LiquidSkinMeshes.at(id); }

void BlendGameController::ActivateParticleObjects(int id) const {
  // Everything goes off before the chosen pair goes on, so effects of an earlier id do not linger.
  // The same id indexes both lists, which must therefore be in matching order.
  for (const auto* effects : {&_currentLevel->LiquidParticles, &_currentLevel->RenderParticles}) {
    for (const Ref<Node>& effect : *effects) effect->SetActive(false);
  }
  _currentLevel->LiquidParticles.at(id)->SetActive(true);
  _currentLevel->RenderParticles.at(id)->SetActive(true);
}

}  // namespace zestivo::blend_game
