/*
 * Takes one level from its creation to the win. Before activation it builds the level, hands the
 * pepper count to the goal and connects the goal's signals; after activation it lets the broom
 * follow the finger and applies the reward item. From then on the goal drives the flow: one signal
 * strengthens the broom's magnet, another completes the level. Each signal connected before
 * activation is disconnected before deactivation, so the two lists must be changed together.
 */
#include "game/minigames/collect_peppers/collect_leaves_mini_game_manager.h"

#include "game/framework/game_manager.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"

namespace zestivo::collect_peppers {
namespace {

constexpr int kPoints = 180;
constexpr float kFinishDelay = 1.5f;

}  // namespace

CollectLeavesMiniGameManager::CollectLeavesMiniGameManager(Settings settings)
    : LevelListManager({.camera = settings.camera, .canvas = settings.canvas, .hideRestartButton = true},
                       std::move(settings.levels)),
      _characterMover(settings.characterMover),
      _broomMagnet(settings.broomMagnet),
      _baseMagnet(settings.baseMagnet),
      _rewardedObjectActivator(settings.rewardedObjectActivator),
      _pepperDeactivater(settings.pepperDeactivater) {}

// Level 0 gives item 1, level 1 gives item 2 and any other level gives item 0. The choice also
// stays in ItemIndex, which the activation step reads later.
int CollectLeavesMiniGameManager::HandleRewardedScreenObject(int levelIndex) {
  ItemIndex = levelIndex == 0 ? 1 : levelIndex == 1 ? 2 : 0;
  return ItemIndex;
}

void CollectLeavesMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  // Peppers are set up and counted in the new level before the goal starts, since the goal is
  // initialized with their number.
  const int peppers = Collectibles::InitializeAllIn(InstantiateLevel(miniGameLevelIndex));
  _broomMagnet->Initialize();
  _baseMagnet->Initialize(peppers);
  _baseMagnet->DeleteLeafFromBroom.Connect(_broomMagnet, &CollectLeavesBroomMagnet::RemoveHairFromList);
  _baseMagnet->LastFiveCollected.Connect(this, &CollectLeavesMiniGameManager::OnLastFiveCollected);
  _baseMagnet->AllCollected.Connect(this, &CollectLeavesMiniGameManager::OnAllCollected);
}

void CollectLeavesMiniGameManager::OnJustAfterMiniGameActivated() {
  _characterMover->Initialize();
  // Either condition is enough. Otherwise item 0 goes to both the activator and the animator, so
  // that the two agree.
  const bool isOwned = IsRewardedSuccess || GameManager::RewardedObjectManager().IsOwned(GameType(), ItemIndex);
  const int item = isOwned ? ItemIndex : 0;
  _rewardedObjectActivator->CheckItemStatus(GameType(), item);
  _pepperDeactivater->SetAnimatorIndex(item);
  PlayBegan.Raise();
}

void CollectLeavesMiniGameManager::OnJustBeforeMiniGameDeActivated() {
  _baseMagnet->DeleteLeafFromBroom.Disconnect(_broomMagnet, &CollectLeavesBroomMagnet::RemoveHairFromList);
  _baseMagnet->LastFiveCollected.Disconnect(this, &CollectLeavesMiniGameManager::OnLastFiveCollected);
  _baseMagnet->AllCollected.Disconnect(this, &CollectLeavesMiniGameManager::OnAllCollected);
}

void CollectLeavesMiniGameManager::OnAllCollected() {
  VibrationManager::Vibrate(HapticKind::Success);
  // When the completion is refused, the broom keeps following the finger and Won is not raised.
  if (!CompleteLevel(kPoints, kFinishDelay)) return;
  _characterMover->Dispose();
  Won.Raise();
}

}  // namespace zestivo::collect_peppers
