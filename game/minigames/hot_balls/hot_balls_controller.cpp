/*
 * Runs a round from loading the level to reporting the finish. Hot balls heat cold ones by touch,
 * and triggers in the level report balls through HotBallsController::Instance, which Init must
 * have set. Each ball that arrives restarts a wait, and when it runs out undisturbed the win
 * sequence plays once. The camera follows hot balls downwards until something enters the collect
 * area, then glides to its end position.
 */
#include "game/minigames/hot_balls/hot_balls_controller.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/hot_balls/hot_balls_mini_game_manager.h"

namespace zestivo::hot_balls {
namespace {

// Looks on the collider's own node first, then on its body's node, so a collider placed on a child
// still leads to its ball.
Ball* BallOf(const Collider2D& collider) {
  if (Ball* ball = collider.GetNode().Find<Ball>()) return ball;
  if (const RigidBody2D* body = collider.Body()) return body->GetNode().Find<Ball>();
  return nullptr;
}

}  // namespace

// Balls

void Ball::OnStart() {
  // A ball can start hot; it then gets its look here without the vibration or the BecameHot
  // signal.
  if (collected && _settings.renderer) _settings.renderer->Materials = {_settings.collectedDropMat};
  if (_settings.trailRenderer) _settings.trailRenderer->SetEnabled(collected);
}

void Ball::Collected() {
  collected = true;
  if (_settings.renderer) _settings.renderer->Materials = {_settings.collectedDropMat};
  if (_settings.trailRenderer) _settings.trailRenderer->SetEnabled(true);
  VibrationManager::Vibrate(HapticKind::LightImpact);
  BecameHot.Raise();
}

// Only the cold ball of a pair acts, so heat passes from ball to ball and each contact heats at
// most one.
void Ball::OnCollisionEnter2D(const Contact2D& contact) {
  if (collected) return;
  const Ball* other = BallOf(contact.other);
  if (other && other->collected) Collected();
}

void Ball::Close(float seconds) {
  // Physics is switched off first, so the shrinking ball no longer pushes others or sets off
  // triggers.
  if (auto* body = GetNode().Find<RigidBody2D>()) body->SetSimulated(false);
  Tween::Scale(GetNode(), 0, seconds).Eased(Ease::InBack);
}

void Level::CloseAllBalls() {
  for (const Ref<Ball>& ball : _balls) {
    if (ball) ball->Close(HotBallsController::kCloseSeconds);
  }
}

// Camera

void CameraController::Init(Vec3 startPosition) {
  // A finish move still under way would pull the camera off its new start.
  _finishTween.Cancel();
  _finishMove = false;
  miniGameCamera->GetNode().SetPosition(startPosition);
  _targetCamPos = startPosition;
  // The flag keeps a repeated Init from connecting twice, which would move the camera twice in
  // each update.
  if (!_subscribed) CameraUpdate.Connect(this, &CameraController::MoveCameraSmooth);
  _subscribed = true;
}

// The target only goes down: after 3, a call with 4 changes nothing. Once the camera has been
// stopped, calls are ignored.
void CameraController::UpdateCamPos(float targetYPos) {
  if (_finishMove || targetYPos >= _targetCamPos.y) return;
  _targetCamPos.y = targetYPos;
}

void CameraController::StopCamera() {
  // The smooth follow must let go first, or it would fight the tween over the position. Without an
  // end transform the camera stays where it is.
  if (_subscribed) CameraUpdate.Disconnect(this, &CameraController::MoveCameraSmooth);
  _subscribed = false;
  _finishMove = true;
  const Level* level = HotBallsController::Instance ? HotBallsController::Instance->currentLevel.Get() : nullptr;
  if (!level || !level->cameraEndTransform) return;
  _finishTween.Cancel();
  _finishTween = Tween::Move(miniGameCamera->GetNode(), level->cameraEndTransform->Position(), kFinishMoveSeconds)
                     .Eased(Ease::InOutSine);
}

void CameraController::MoveCameraSmooth() {
  Node& camera = miniGameCamera->GetNode();
  // Halves the remaining distance every 1 / cameraLerpSpeed seconds, whatever the frame rate. At
  // speed 2, one step of 0.5 s or two of 0.25 s both leave half of it.
  const float blend = Clamp01(1 - std::pow(0.5f, Time::Delta() * cameraLerpSpeed));
  camera.SetPosition(camera.Position() + (_targetCamPos - camera.Position()) * blend);
}

// Rules

HotBallsController::HotBallsController(Settings settings)
    : miniGameCanvas(settings.miniGameCanvas),
      levels(std::move(settings.levels)),
      controlFinishConditionAfterBallDrop(settings.controlFinishConditionAfterBallDrop) {}

HotBallsMiniGameManager& HotBallsController::Manager() const { return GetNode().Get<HotBallsMiniGameManager>(); }

void HotBallsController::Init(int levelIndex) {
  Instance = this;
  _isScoreGaining = false;
  // No wrapping: each variant that the order names has its own template.
  currentLevel = &levels.at(static_cast<size_t>(levelIndex)).Instantiate(GetNode());
  currentLevel->GetNode().SetActive(true);
  if (currentLevel->cameraStartTransform) {
    GetCameraController().Init(currentLevel->cameraStartTransform->Position());
  }
  if (currentLevel->digHint) currentLevel->digHint->ShowTutorial(0, kHintDelay);
}

// Only the latest wait counts. With a wait of 2 s and balls at 0, 1.5 and 3 s, it runs out at 5 s.
void HotBallsController::RestartFinishCheck() {
  StopRoutine(_finishCheck);
  _finishCheck = StartRoutine(FinishCheck());
}

void HotBallsController::OnObjectCollect() {
  RestartFinishCheck();
  VibrationManager::Vibrate(HapticKind::MediumImpact);
  BallArrived.Raise(true);
}

// A cold ball restarts the wait as well, so the round also ends when no hot ball arrives.
void HotBallsController::OnObjectCollectFail() {
  RestartFinishCheck();
  VibrationManager::Vibrate(HapticKind::LightImpact);
  BallArrived.Raise(false);
}

Routine HotBallsController::FinishCheck() {
  if (!_finishAnimStarted && currentLevel) {
    // The flag outlives restarts of this routine, so the animators are triggered by the first ball
    // only.
    _finishAnimStarted = true;
    for (const Ref<Animator>& animator : currentLevel->finishAnimators) {
      if (!animator) continue;
      animator->Speed = Random().Range(0.75f, 1.5f);
      animator->SetTrigger(currentLevel->finishAnimatorKey);
    }
  }
  co_await Seconds(controlFinishConditionAfterBallDrop);
  // Balls that arrive after the win still restart the wait, but cannot win again.
  if (!_finished) {
    _finished = true;
    Win();
  }
}

// Runs as a routine of its own, so a late ball that stops the finish check does not cut the win
// short.
void HotBallsController::Win() { StartRoutine(WinSequence()); }

Routine HotBallsController::WinSequence() {
  co_await Seconds(kWinDelay);
  if (currentLevel) {
    currentLevel->CloseAllBalls();
    VibrationManager::Vibrate(HapticKind::Success);
    if (!currentLevel->finishAnimators.empty() && currentLevel->finishAnimators.front()) {
      currentLevel->finishAnimators.front()->SetTrigger("Close");
    }
  }
  // Goes straight to the manager, so the cooldown in GainScore cannot swallow the win points.
  Manager().GainScore(kWinPoints, FeedbackType::LargeFeedback);
  Won.Raise();
  co_await Seconds(kFinishDelay);
  Manager().Finish();
}

// Points that come during the cooldown are dropped, not saved up: three quick calls score once.
void HotBallsController::GainScore(int amount) {
  if (_isScoreGaining) return;
  _isScoreGaining = true;
  Manager().GainScore(amount, FeedbackType::SmallFeedback);
  Tween::After(*this, kScoreCooldown, [this] { _isScoreGaining = false; });
}

// Triggers

void CollectAreaTrigger::OnTriggerEnter2D(Collider2D& other) {
  HotBallsController* controller = HotBallsController::Instance.Get();
  if (!controller) return;
  // Comes before the ball check, so whatever enters ends the follow.
  controller->GetCameraController().StopCamera();
  const Ball* ball = BallOf(other);
  if (!ball) return;
  if (ball->IsCollected()) {
    controller->OnObjectCollect();
  } else {
    controller->OnObjectCollectFail();
  }
}

void CameraMoveTrigger::OnTriggerEnter2D(Collider2D& other) {
  HotBallsController* controller = HotBallsController::Instance.Get();
  const Ball* ball = BallOf(other);
  if (!controller || !ball || !ball->IsCollected()) return;
  // The trigger's own height becomes the camera's target, and cold balls do not move it.
  controller->GetCameraController().UpdateCamPos(GetNode().Position().y);
}

void FinishScaleTrigger::OnTriggerEnter2D(Collider2D& other) {
  // Shrinks hot and cold balls alike, with no effect on score or finish.
  if (Ball* ball = BallOf(other)) ball->Close(kShrinkSeconds);
}

}  // namespace zestivo::hot_balls
