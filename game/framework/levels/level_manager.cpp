/*
 * Builds the list of levels, loads one at a time into _session, and turns the host's mini-game
 * events into level events. LoadLevel replaces the session, announces it, and then waits for a
 * connection if the configuration asks for one. Moving on and restarting both go through
 * LoadLevel, which also clears the record of relayed events. Score changes from the mini-game and
 * from GameDataManager are added to the session before they are passed on.
 */
#include "game/framework/levels/level_manager.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "game/framework/config/game_config.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/interface/tutorial_manager.h"
#include "game/framework/levels/connection_checker_manager.h"
#include "game/framework/levels/no_touch_interstitial_manager.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/framework/progress/saved.h"
#include "game/ui/screens/game_panel_ui.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {
namespace {

using Host = MiniGameSystemManager;

// Keyed by the game's letters, as in "MiniGamePlayed_AA", so all levels of one game share the
// mark.
std::string PlayedKey(const std::string& gameType) { return "MiniGamePlayed_" + gameType; }

}  // namespace

const LevelManager::SessionData& LevelManager::Session() {
  if (!HasSession()) throw NullError("No level has been loaded yet");
  return *_instance->_session;
}

void LevelManager::Initialize() {
  _instance = this;
  BuildLevelList();
  // Without a level there is nothing to load: no signal is connected, and Session goes on
  // throwing.
  if (_levels.empty()) return;
  // Comes before the first load, so that events set off by LevelDataLoaded already find their
  // handlers.
  Subscribe();
  if (NoTouchInterstitialManager::IsSwitchedOn() && NoTouchInterstitialManager::Instance) {
    NoTouchInterstitialManager::Instance->Initialize();
  }
  StartRoutine(LoadLevel(_settings.firstLevelIndex.value_or(GameDataManager::CurrentLevel())));
}

void LevelManager::BuildLevelList() {
  // A single level gives a list of one, where every index modulo 1 is entry 0. The fallback below
  // therefore concerns only the configured order, when none of its ids has an authored level.
  _levels = _settings.onlyLevel ? std::vector{*_settings.onlyLevel} : LevelsInConfiguredOrder();
  if (!_levels.empty()) return;
  Log::Error("No Levels Found!");
  GameConfig::RestoreBuiltInOrders();
  _levels = LevelsInConfiguredOrder();
}

std::vector<LevelData> LevelManager::LevelsInConfiguredOrder() const {
  std::vector<LevelData> levels;
  for (const LevelIDs id : GameConfig::LevelOrder()) {
    const auto record = std::ranges::find(_settings.levels, id, &LevelData::levelId);
    // An id without an authored level is skipped and does not count towards LevelCount. An id that
    // is listed twice gives two entries.
    if (record != _settings.levels.end()) levels.push_back(*record);
  }
  return levels;
}

void LevelManager::Subscribe() {
  LevelSessionCompleted.Connect(this, &LevelManager::OnLevelSessionCompleted);
  GamePanelUI::RestartLevelClicked.Connect(this, &LevelManager::OnRestartLevelClicked);
  Host::MiniGameScored.Connect(this, &LevelManager::OnMiniGameScored);
  Host::MiniGameRestartedWithoutOwnRestartOption.Connect(this, &LevelManager::Restart);
  // Nothing is loaded here, so _relayedEvents keeps its entries: when the game starts again,
  // LevelSessionStarted is not raised a second time.
  Host::MiniGameRestartedWithHasOwnRestartOption.Connect(this, [] { LevelRestarted.Raise(); });
  GameDataManager::RealScoreUpdated.Connect(this, &LevelManager::OnRealScoreUpdated);
  GameDataManager::RealSecondaryScoreUpdated.Connect(this, &LevelManager::OnRealSecondaryScoreUpdated);

  RelayOnce(Host::MiniGameStarted, LevelSessionStarted);
  RelayOnce(Host::FrontMicroGameStarted, FrontMicroGameStarted);
  RelayOnce(Host::FrontMicroGameFinished, FrontMicroGameFinished);
  RelayOnce(Host::EndMicroGameStarted, EndMicroGameStarted);
  RelayOnce(Host::EndMicroGameFinished, EndMicroGameFinished);
  // Connected by hand because RelayOnce drops the arguments, and this event has to carry its
  // result on.
  Host::MiniGameFinished.Connect(this, [this](MiniGameTypes, const Value& result) {
    if (IsFirstRelayOf(&LevelSessionCompleted)) LevelSessionCompleted.Raise(result);
  });
}

void LevelManager::RelayOnce(Signal<MiniGameTypes>& hostEvent, Signal<>& levelEvent) {
  // The lambda keeps a reference to the level event beyond this call, so the event must outlive
  // the connection. The ones passed in are static.
  hostEvent.Connect(this, [this, &levelEvent] {
    if (IsFirstRelayOf(&levelEvent)) levelEvent.Raise();
  });
}

// The event's address serves as its identity. insert reports true only when the address was not
// yet in the set, thus once until LoadLevel clears it.
bool LevelManager::IsFirstRelayOf(const void* levelEvent) { return _relayedEvents.insert(levelEvent).second; }

Routine LevelManager::LoadLevel(int levelIndex) {
  // Assigning to an optional that already holds a value writes into the same object, so references
  // handed out by Session stay valid and show the new level.
  _session = MakeSession(levelIndex);
  // Has to come before LevelDataLoaded: if a listener starts the mini-game at once, its events
  // must count as the first of this load.
  _relayedEvents.clear();
  LevelDataLoaded.Raise();

  if (GameConfig::IsNoConnectionPopupActive) {
    ConnectionCheckerManager& checker = GameManager::ConnectionCheckerManager();
    if (!checker.CheckIsConnectionValid()) checker.OpenPopup();
    // By now the session is in place and LevelDataLoaded has been raised, so what waits for the
    // connection is the closing of the popup and the interstitial.
    co_await Until([&checker] { return checker.CheckIsConnectionValid(); });
    checker.ClosePopup();
  }
  sdk::QuorvelSDK::ShowInterstitialAd();
}

LevelManager::SessionData LevelManager::MakeSession(int levelIndex) const {
  // A bad index throws here, before LoadLevel has replaced the old session.
  const LevelData& level = LevelAt(levelIndex);
  const std::string gameType = GameTypeOf(level.levelId);
  return {
      .CurrentLevelID = level.levelId,
      .CurrentLevelIndex = levelIndex,
      .ModdedLevelIndex = levelIndex % LevelCount(),
      .MiniGameType = level.miniGameType,
      .MiniGameLevelIndex = level.miniGameLevel,
      .Score = GameDataManager::Score(),
      .SecondaryScore = GameDataManager::SecondaryScore(),
      .GameType = gameType,
      .IsPrimaryMoneyBubbledLevel = GameConfig::CanGameShowPrimaryMoneyBubble(gameType),
      .IsSecondaryMoneyBubbledLevel = GameConfig::CanGameShowSecondaryMoneyBubble(gameType),
      .IsKeyUsingLevel = GameConfig::CanGameShowCollectableKeys(gameType),
      .GameDescription = GameConfig::GetMiniGameDescription(gameType),
      .HasPlayedThisMiniGameBefore = Preferences::GetInt(PlayedKey(gameType)) > 0,
  };
}

const LevelData& LevelManager::LevelAt(int levelIndex) const {
  // Negative indices are refused because % would give a negative position for them. With five
  // levels, index 12 is entry 2.
  if (_levels.empty() || levelIndex < 0) throw std::out_of_range("There is no such level");
  return _levels[levelIndex % LevelCount()];
}

void LevelManager::LoadNextLevel() { StartRoutine(LoadLevel(Session().CurrentLevelIndex + 1)); }

MiniGameTypes LevelManager::GetNextMiniGameType() const {
  return LevelAt(Session().CurrentLevelIndex + 1).miniGameType;
}

std::optional<LevelData> LevelManager::ComingLevel() {
  if (!HasSession()) return std::nullopt;
  return _instance->LevelAt(_instance->_session->CurrentLevelIndex + 1);
}

void LevelManager::MoveSessionBefore(int nextIndex) {
  SessionData& session = _session.value();
  // With five levels and a nextIndex of 8, the session becomes level 7 at place 2, and
  // LoadNextLevel then loads level 8, entry 3. The other fields stay, so the level in play does
  // not change.
  session.CurrentLevelIndex = nextIndex - 1;
  session.ModdedLevelIndex = (nextIndex - 1) % LevelCount();
}

void LevelManager::OnLevelSessionCompleted() {
  TutorialManager::HideHand();
  // Marks the game as played whether or not the level was won. The session's own flag keeps its
  // value from the load; the next MakeSession picks up the stored one.
  if (!_session->HasPlayedThisMiniGameBefore) Preferences::SetInt(PlayedKey(_session->GameType), 1);
}

// A level that has been finished keeps its money: it cannot be restarted.
void LevelManager::OnRestartLevelClicked() {
  if (GameManager::MiniGameSystemManager().IsMiniGameRunning()) Restart();
}

void LevelManager::Restart() {
  // Raised while the old session is still in place. The load that follows keeps the index but
  // builds the session anew, with Score read from GameDataManager again.
  LevelRestarted.Raise();
  StartRoutine(LoadLevel(_session->CurrentLevelIndex));
}

void LevelManager::OnMiniGameScored(int amount, FeedbackType feedback) {
  _session->Score = SaturatingAdd(_session->Score, amount);
  Scored.Raise(amount, feedback);
}

void LevelManager::OnRealScoreUpdated(int change, bool showTextChange, FeedbackType feedback) {
  // LoadLevel copies the money only once, so a change made elsewhere during the level has to be
  // added here for the session to keep up. It goes out on a signal of its own, which lets
  // listeners tell it from Scored.
  _session->Score = SaturatingAdd(_session->Score, change);
  NonMiniGameRelatedScoreUpdated.Raise(change, showTextChange, feedback);
}

void LevelManager::OnRealSecondaryScoreUpdated(int change, bool showTextChange, FeedbackType feedback) {
  _session->SecondaryScore = SaturatingAdd(_session->SecondaryScore, change);
  NonMiniGameRelatedSecondaryScoreUpdated.Raise(change, showTextChange, feedback);
}

}  // namespace zestivo
