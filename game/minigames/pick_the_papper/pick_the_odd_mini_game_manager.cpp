/*
 * Runs a round from activation to the win. The level is created before activation; afterwards its
 * items learn where to fly and one head is switched on and given the level's counter text. That
 * head reports the win back through Instance.
 */
#include "game/minigames/pick_the_papper/pick_the_odd_mini_game_manager.h"

#include "game/framework/game_manager.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"

namespace zestivo::pick_the_papper {
namespace {

constexpr int kPoints = 90;
constexpr float kFinishDelay = 1;

}  // namespace

PickTheOddMiniGameManager::PickTheOddMiniGameManager(Settings settings)
    : LevelListManager({.camera = settings.camera, .isMultitouchOn = true, .hideRestartButton = true},
                       std::move(settings.levelList)),
      _target(settings.target),
      _heads(std::move(settings.heads)) {}

void PickTheOddMiniGameManager::InitializeHead(int index) {
  const HeadStruct& head = _heads.at(index);
  head.prefab->SetActive(true);
  // The head writes its count to this text, so it has to be set before the first pepper is
  // counted.
  head.behaviour->NumberOfRottens = CurrentLevel->Text;
  HeadChosen.Raise(head);
}

void PickTheOddMiniGameManager::FinishGame() {
  if (CompleteLevel(kPoints, kFinishDelay)) Won.Raise();
}

int PickTheOddMiniGameManager::HandleRewardedScreenObject(int levelIndex) {
  // The choice is stored as well as returned, because activation reads ItemIndex later. Level 0
  // offers head 1, level 1 offers head 2, and other levels offer head 0.
  return ItemIndex = levelIndex == 0 ? 1 : levelIndex == 1 ? 2 : 0;
}

void PickTheOddMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  Instance = this;
  InstantiateLevel(miniGameLevelIndex);
}

void PickTheOddMiniGameManager::OnJustAfterMiniGameActivated() {
  for (const Ref<PickableObject>& pepper : CurrentLevel->PickableObjects) pepper->OnInstaller(*_target);
  for (const Ref<PickTheOddObject>& odd : CurrentLevel->PickTheOddObjects) odd->OnInstaller(*_target);
  // The offered head is used if it was just earned or is already owned; otherwise head 0 steps in.
  const bool isOwned = IsRewardedSuccess || GameManager::RewardedObjectManager().IsOwned(GameType(), ItemIndex);
  InitializeHead(isOwned ? ItemIndex : 0);
}

void PickTheOddMiniGameManager::OnJustBeforeMiniGameDeActivated() { VibrationManager::StopAllHaptics(); }

void PickTheOddMiniGameManager::OnJustAfterMiniGameDeActivated() { VibrationManager::StopContinuousHaptic(); }

}  // namespace zestivo::pick_the_papper
