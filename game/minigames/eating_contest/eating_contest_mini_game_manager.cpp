#include "game/minigames/eating_contest/eating_contest_mini_game_manager.h"

#include "game/framework/game_manager.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"

namespace zestivo::eating_contest {

int EatingContestMiniGameManager::HandleRewardedScreenObject(int levelIndex) {
  ItemIndex = levelIndex == 0 ? 1 : levelIndex == 1 ? 2 : 0;
  return ItemIndex;
}

void EatingContestMiniGameManager::OnJustAfterMiniGameActivated() {
  _controller->Init(_levelIndex);
  // A tool that was bought or won on the wheel is selected, and selected is owned too.
  const bool isOwned = IsRewardedSuccess || GameManager::RewardedObjectManager().IsOwned(GameType(), ItemIndex);
  const int item = isOwned ? ItemIndex : 0;
  _controller->RewardedObjectActivator().CheckItemStatus(GameType(), item);
  _controller->RegisterCharacter(item);
}

}  // namespace zestivo::eating_contest
