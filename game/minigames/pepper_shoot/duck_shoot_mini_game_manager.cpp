/*
 * Links the round to the framework that hosts it. The signals are connected just before activation
 * and play starts just after it, so no score or finish can be raised unheard. When the round ends,
 * both connections are dropped and the game is reported as won.
 */
#include "game/minigames/pepper_shoot/duck_shoot_mini_game_manager.h"

#include "game/framework/game_manager.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"

namespace zestivo::pepper_shoot {

DuckShootMiniGameManager::DuckShootMiniGameManager(const Settings& settings)
    : MiniGameManager({.camera = settings.camera,
                       .canvas = settings.canvas,
                       .isMultitouchOn = true,
                       .hideRestartButton = true,
                       .hasOwnKeyCollectionImplementation = settings.hasOwnKeyCollectionImplementation}),
      _gamePlay(settings.gamePlay) {}

// Takes the amount alone so that it can be connected to ScoreGained, and adds the feedback type
// itself.
void DuckShootMiniGameManager::GainScore(int amount) {
  MiniGameManager::GainScore(amount, FeedbackType::LargeFeedback);
}

void DuckShootMiniGameManager::FinishGame() {
  _gamePlay->ScoreGained.Disconnect(this, &DuckShootMiniGameManager::GainScore);
  _gamePlay->GameFinished.Disconnect(this, &DuckShootMiniGameManager::FinishGame);
  FinishMiniGame(true);
}

// Sets ItemIndex as well as returning it, whatever the level; OnJustAfterMiniGameActivated reads
// it later.
int DuckShootMiniGameManager::HandleRewardedScreenObject(int /*levelIndex*/) { return ItemIndex = kOfferedItem; }

void DuckShootMiniGameManager::OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/) {
  Instance = this;
  _gamePlay->ScoreGained.Connect(this, &DuckShootMiniGameManager::GainScore);
  _gamePlay->GameFinished.Connect(this, &DuckShootMiniGameManager::FinishGame);
}

void DuckShootMiniGameManager::OnJustAfterMiniGameActivated() {
  // A head that was won on the wheel is stored as selected, and that is owned too.
  const bool isOwned = IsRewardedSuccess || GameManager::RewardedObjectManager().IsOwned(GameType(), ItemIndex);
  // Without ownership the ducks fall back to head 0, even though ItemIndex may point at the
  // offered one.
  _headIndex = isOwned ? ItemIndex : 0;
  _gamePlay->InitializeGamePlay(_headIndex);
  // By now the head is settled and the first duck is already swimming.
  PlayBegan.Raise();
}

}  // namespace zestivo::pepper_shoot
