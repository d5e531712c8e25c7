#include "game/minigames/memory_match/memory_match_controller.h"

#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/input/hit_test.h"
#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::memory_match {

MemoryMatchController::MemoryMatchController(Settings settings)
    : _camera(settings.camera),
      _canvas(settings.canvas),
      _levels(std::move(settings.levels)),
      _finalTargetPoint(settings.finalTargetPoint),
      _finishParticleObject(settings.finishParticleObject) {}

void MemoryMatchController::OnCreate() { _manager = GetNode().FindInParents<MiniGameManager>(); }

void MemoryMatchController::Init(int levelIndex) {
  Instance = this;
  if (_levels.empty()) throw std::out_of_range("The memory game has no levels");
  const int count = static_cast<int>(_levels.size());
  _currentLevel = _levels[((levelIndex % count) + count) % count].Instantiate(GetNode());
  _currentLevel->GetNode().SetActive(true);
  RemainBlocks.insert(RemainBlocks.end(), _currentLevel->Blocks().begin(), _currentLevel->Blocks().end());
  StartRoutine(Preview());
}

Routine MemoryMatchController::Preview() {
  RemainBlocks_Input_DeActivate();
  for (const Ref<MemoryMatchBlock>& block : RemainBlocks) block->Init();
  // The cards show themselves only to a player who can see them, and not behind the loading screen or a popup.
  co_await Until([this] { return IsBoardInSight(); });
  for (const Ref<MemoryMatchBlock>& block : RemainBlocks) block->ShowAnimation();
  co_await Seconds(kInputDelay);
  RemainBlocks_Input_Activate();
}

bool MemoryMatchController::IsBoardInSight() const {
  if (RemainBlocks.empty()) return true;
  // With the cards' colliders off, a touch in the middle of the board reaches nothing unless something covers it.
  const Node& middle = RemainBlocks[RemainBlocks.size() / 2]->GetNode();
  return !HitTest(_camera->WorldToScreen(middle.Position())).node;
}

void MemoryMatchController::RemainBlocks_Input_DeActivate() {
  for (const Ref<MemoryMatchBlock>& block : RemainBlocks) block->SetActiveInput(false);
  ShowGuide_DeActivate();
}

void MemoryMatchController::RemainBlocks_Input_Activate() {
  for (const Ref<MemoryMatchBlock>& block : RemainBlocks) block->SetActiveInput(true);
  ShowGuide_Activate();
}

void MemoryMatchController::OpenBlock(MemoryMatchBlock& block) {
  if (OpenedBlocks.size() > 1) {
    for (const Ref<MemoryMatchBlock>& open : OpenedBlocks) open->CloseAnimation();
    OpenedBlocks.clear();
  }
  OpenedBlocks.emplace_back(&block);
  if (OpenedBlocks.size() == 2) ControlMatchBlocks(*OpenedBlocks[0], *OpenedBlocks[1]);
}

void MemoryMatchController::ControlMatchBlocks(MemoryMatchBlock& first, MemoryMatchBlock& second) {
  first.ClearBlockFromOpenedList();
  second.ClearBlockFromOpenedList();
  if (first.MatchId() == second.MatchId()) {
    VibrationManager::Vibrate(HapticKind::Success);
    first.ClearBlockFromRemainList();
    second.ClearBlockFromRemainList();
    first.SetActiveInput(false);
    second.SetActiveInput(false);
    MatchAnimation(first, second);
  } else {
    VibrationManager::Vibrate(HapticKind::Failure);
    StartRoutine(Mismatch(&first, &second));
  }
}

Routine MemoryMatchController::Mismatch(Ref<MemoryMatchBlock> first, Ref<MemoryMatchBlock> second) {
  RemainBlocks_Input_DeActivate();
  co_await Seconds(kWrongDelay);
  second->NotMatchAnimation();
  first->NotMatchAnimation();
  Mismatched.Raise(*first, *second);
  co_await Seconds(kWrongShowSeconds);
  RemainBlocks_Input_Activate();
  co_await Seconds(kWrongSettleSeconds);
}

void MemoryMatchController::MatchAnimation(MemoryMatchBlock& first, MemoryMatchBlock& second) {
  StartRoutine(Match(&first, &second));
}

Routine MemoryMatchController::Match(Ref<MemoryMatchBlock> first, Ref<MemoryMatchBlock> second) {
  RemainBlocks_Input_DeActivate();
  co_await Seconds(kMatchDelay);
  for (const Ref<MemoryMatchBlock>& block : {first, second}) {
    // The objects leave their cards, which shrink away, and vanish into the eater's hand.
    Node& object = block->SelectedMainObject();
    object.SetParent(GetNode());
    Tween::Scale(block->GetNode(), 0, kShrinkSeconds).Eased(Ease::OutExpo);
    Tween::Move(object, *_finalTargetPoint, kFlySeconds).Eased(Ease::OutExpo).OnComplete([&object] {
      object.SetActive(false);
    });
  }
  Matched.Raise(*first, *second);
  for (const Ref<Node>& shown : AnimatorSelectedTransforms()) shown->SetActive(false);
  AnimatorSelectedTransforms().at(first->MatchId())->SetActive(true);
  FinalTargetAnimator().SetTrigger("Eat");
  co_await Seconds(kEatSeconds);
  ControlWinCondition();
}

void MemoryMatchController::ControlWinCondition() {
  if (!RemainBlocks.empty()) {
    RemainBlocks_Input_Activate();
    return;
  }
  StartRoutine(Win());
}

Routine MemoryMatchController::Win() {
  co_await Seconds(kFinishDelay);
  _finishParticleObject->SetActive(true);
  FinalTargetAnimator().SetTrigger("Finish");
  VibrationManager::Vibrate(HapticKind::Success);
  Won.Raise();
  co_await Seconds(kFinishSeconds);
  _manager->FinishMiniGame(true);
}

void MemoryMatchController::ShowGuide_Activate() {
  if (_showGuideEnabled) return;
  _showGuideCounter = 0;
  _showGuideEnabled = true;
  OnUpdated.Connect(this, &MemoryMatchController::ShowGuide);
}

void MemoryMatchController::ShowGuide_DeActivate() {
  if (!_showGuideEnabled) return;
  _showGuideEnabled = false;
  OnUpdated.Disconnect(this, &MemoryMatchController::ShowGuide);
}

void MemoryMatchController::ShowGuide() {
  if (++_showGuideCounter < kGuideFrames) return;
  _showGuideCounter = 0;
  if (RemainBlocks.size() < 2) return;
  MemoryMatchBlock& first = *RemainBlocks[0];
  MemoryMatchBlock* partner = &first;
  for (size_t i = RemainBlocks.size() - 1; i >= 1; --i) {
    if (RemainBlocks[i]->MatchId() == first.MatchId()) {
      partner = RemainBlocks[i].Get();
      break;
    }
  }
  for (MemoryMatchBlock* block : {&first, partner}) {
    Tween::Scale(block->GetNode(), kGuideScale, kGuideSeconds).PingPong(1);
    if (partner == &first) break;
  }
}

}  // namespace zestivo::memory_match
