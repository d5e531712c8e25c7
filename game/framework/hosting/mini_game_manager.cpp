/*
 * Takes a mini-game from activation to its end and reports its steps by signal. `ActivateMiniGame`
 * either starts play at once or opens a front offer, in which case play starts from
 * `OnFrontMicroGameClosed`.
 */
#include "game/framework/hosting/mini_game_manager.h"

#include "game/framework/game_manager.h"
#include "game/framework/hosting/micro_game_system_manager.h"
#include "game/framework/interface/tutorial_manager.h"
#include "game/framework/interface/ui_manager.h"

namespace zestivo {

void MiniGameManager::ActivateMiniGame(int miniGameLevelIndex) {
  LevelIndex = miniGameLevelIndex;
  // Chosen before the hook, so that the layout can depend on the item.
  ItemIndex = HandleRewardedScreenObject(miniGameLevelIndex);
  OnJustBeforeMiniGameActivated(miniGameLevelIndex);
  GetNode().SetActive(true);
  Started.Raise();

  const MicroGameSystemManager& offers = GameManager::MicroGameSystemManager();
  const std::optional<MicroGameTypes> offer = offers.MicroGameOfLevel(true);
  if (!offer || !HasItemToOffer()) {
    FrontMicroGameFinished.Raise();
  } else if (offers.CheckMicroGameCanBeOpened(GameType(), *offer, ItemIndex)) {
    OpenFrontMicroGame();
    // Play has to wait: `OnFrontMicroGameClosed` calls the last hook instead.
    return;
  }
  OnJustAfterMiniGameActivated();
}

bool MiniGameManager::HasItemToOffer() const {
  const bool hasPictures = RewardedObjectsShowIs2D && !RewardedItems().empty();
  const bool hasModels = RewardedObjectsShowIs3D && !RewardedGameObjects.empty();
  // With the default flags, item 2 and one picture make an offer, but item 0 does not, nor do
  // models alone.
  return ItemIndex != 0 && (hasPictures || hasModels);
}

void MiniGameManager::OpenFrontMicroGame() {
  MicroGameSystemManager& offers = GameManager::MicroGameSystemManager();
  offers.InstantiateMicroGame(true);
  // Connected before `StartMicroGame`, which raises `MicroGameStarted` before it returns.
  offers.MicroGameStarted.Connect(this, &MiniGameManager::OnFrontMicroGameStarted);
  offers.MicroGameFinished.Connect(this, &MiniGameManager::OnFrontMicroGameClosed);
  offers.StartMicroGame(GameType());
}

void MiniGameManager::OnFrontMicroGameStarted() {
  GameManager::MicroGameSystemManager().MicroGameStarted.Disconnect(this, &MiniGameManager::OnFrontMicroGameStarted);
  FrontMicroGameStarted.Raise();
}

void MiniGameManager::OnFrontMicroGameClosed() {
  // The host raises the same signal for later offers, so this connection serves once.
  GameManager::MicroGameSystemManager().MicroGameFinished.Disconnect(this, &MiniGameManager::OnFrontMicroGameClosed);
  FrontMicroGameFinished.Raise();
  // Runs before the play hook, so that a game can bring in a newly unlocked item first.
  HandleRewardedObject();
  OnJustAfterMiniGameActivated();
}

void MiniGameManager::DeActivateMiniGame() {
  OnJustBeforeMiniGameDeActivated();
  EndMicroGameFinished.Raise();
  GetNode().SetActive(false);
  OnJustAfterMiniGameDeActivated();
}

void MiniGameManager::FinishMiniGame(bool isSuccessful, const Table& parameters) {
  // `exchange` returns the old value: false on the first call, which goes on, and true on a
  // second, which is dropped.
  if (std::exchange(_isFinished, true)) return;
  OnBeginningFinished.Raise();
  TutorialManager::HideHand();
  Finished.Raise(isSuccessful, parameters);
}

void MiniGameManager::RestartMiniGame() {
  // Cleared before the signal, so that the new run can be finished as soon as a listener starts
  // it.
  _isFinished = false;
  RestartedInternally.Raise();
}

void MiniGameManager::CollectKey(const Node& key) {
  InGameKeyCollected.Raise(MiniGameCamera().WorldToScreen(key.Position()), key.Rotation());
}

void MiniGameManager::OpenRewardedPopup() {
  GameManager::UIManager().ChangeToPopup(PopupTypes::HeavenRewardedOptionPopup);
}

}  // namespace zestivo
