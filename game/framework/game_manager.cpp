/*
 * Starts the game once remote configuration is there and passes control between the level, the
 * interface and the mini-games. `OnCreate` leads to `SetUp`, directly or through `OnConfigured`;
 * `SetUp` loads the level order, connects the handlers and then initializes the managers. After
 * that the class only reacts to signals: a completed level opens the end popup, whose button loads
 * the next level, and the money bubbles open and close around the micro-games.
 */
#include "game/framework/game_manager.h"

#include "engine/core/log.h"
#include "engine/input/touches.h"
#include "engine/runtime/application.h"
#include "game/framework/config/game_config.h"
#include "game/framework/hosting/micro_game_system_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/interface/rate_us_manager.h"
#include "game/framework/interface/tutorial_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/levels/connection_checker_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "game/ui/screens/level_end_popup_ui.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {
namespace {

using sdk::QuorvelSDK;

constexpr int kFrameRate = 60;

}  // namespace

void GameManager::OnCreate() {
  // Must come first: the static accessors used during setup go through this reference.
  _instance = this;
  Application::SetTargetFrameRate(kFrameRate);
  Touches::SetMultiTouchEnabled(true);
  if (QuorvelSDK::IsEventEmitted(sdk::events::kRemoteConfigCompleted)) {
    SetUp();
  } else {
    QuorvelSDK::AddListener(sdk::events::kRemoteConfigCompleted, sdk::Callback(this, &GameManager::OnConfigured));
  }
}

void GameManager::OnConfigured() {
  // Without this a later completion would run `SetUp` again, connecting the handlers twice and
  // initializing the managers anew. The callback must name the same object and method as the one
  // that was added.
  QuorvelSDK::RemoveListener(sdk::events::kRemoteConfigCompleted, sdk::Callback(this, &GameManager::OnConfigured));
  SetUp();
}

void GameManager::SetUp() {
  // The order has to be in place before the managers start. `RCClientSetup` reads the same key;
  // reading it again gives the same orders.
  GameConfig::LevelOrderParser(QuorvelSDK::RC_GetString("LevelOrder", ""));
  // Connected ahead of the managers, so these handlers are in place before any that `Initialize`
  // adds.
  SubscribeToGameplay();
  InitializeManagers();
  // Comes last, so a jump requested before the managers are ready reaches nobody.
  OnOpenLevel.Connect(this, &GameManager::OpenLevel);
}

void GameManager::SubscribeToGameplay() {
  LevelEndPopupUI::NextLevelClicked.Connect(this, &GameManager::OnNextLevelClicked);
  LevelManager::LevelSessionCompleted.Connect(this, &GameManager::OnLevelSessionCompleted);
  LevelManager::FrontMicroGameFinished.Connect(this, &GameManager::OnFrontMicroGameFinished);
  LevelManager::EndMicroGameStarted.Connect(this, &GameManager::CloseMoneyBubbles);
  LevelManager::EndMicroGameFinished.Connect(this, &GameManager::CloseMoneyBubbles);
}

// This is also the order in which the managers hear the level's events.
void GameManager::InitializeManagers() {
  RewardedObjectManager().Initialize();
  GameDataManager().Initialize();
  UIManager().Initialize();
  MiniGameSystemManager().Initialize();
  MicroGameSystemManager().Initialize();
  RewardedKeysManager().Initialize();
  TutorialManager().Initialize();
  ConnectionCheckerManager().Initialize();
  LevelManager().Initialize();
  // Reached through the settings because this manager has no static accessor.
  _managers.rateUsManager->Initialize();
}

// Between two levels there is nothing to win, and a level beyond the last one that progress can hold would lose it.
void GameManager::OpenLevel(int newIndex) {
  // Checked before the running game, so a bad index is logged even between levels, while a good
  // one is then dropped silently.
  if (newIndex < 0 || newIndex > kMaxLevelIndex) {
    Log::Error("Level couldn't be found!");
    return;
  }
  if (!MiniGameSystemManager().IsMiniGameRunning()) return;
  // The session has to move before the win. In the other order the win would count for the old
  // position, and the level after that one would follow.
  LevelManager().MoveSessionBefore(newIndex);
  MiniGameSystemManager::CurrentMiniGameManager->FinishMiniGame(true);
}

void GameManager::OnNextLevelClicked() { LevelManager().LoadNextLevel(); }

void GameManager::OnLevelSessionCompleted(const Value& result) {
  // The result goes to the popup unchanged.
  UIManager().ChangeToPopup(PopupTypes::LevelEndPopup, result);
}

// Remote keys may ask for a bubble that the interface does not have. The level must start all the same.
void GameManager::OnFrontMicroGameFinished() {
  const auto openIf = [](bool isWanted, OverlayTypes bubbles) {
    if (isWanted && UIManager().HasOverlay(bubbles)) UIManager().OpenOverlay(bubbles);
  };
  // The wishes are taken from the session, which belongs to the present level, and not from the
  // lists in `GameConfig`.
  const LevelManager::SessionData& level = LevelManager::Session();
  openIf(level.IsPrimaryMoneyBubbledLevel, OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
  openIf(level.IsSecondaryMoneyBubbledLevel, OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
}

// Runs both when the end micro-game starts and when it finishes, and also when no bubble was
// opened, so closing an overlay that is not open has to stay harmless.
void GameManager::CloseMoneyBubbles() {
  UIManager().CloseOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
  UIManager().CloseOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
}

}  // namespace zestivo
