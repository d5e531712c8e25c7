/*
 * Drives whole levels through the framework: starting, finishing, restarting, resuming from saved
 * values, going offline and jumping by debug event. A level starts once both the scene and the
 * remote configuration are there, in either order. Money gained stays with the session until the
 * level finishes and only then reaches the saved data. Preferences and the level order are
 * therefore set before booting, and the tests read session, saved values and ad requests
 * afterwards.
 */
#include "engine/platform/preferences.h"
#include "engine/platform/reachability.h"
#include "game/framework/levels/in_game_analytics_provider.h"
#include "game/framework/levels/no_touch_interstitial_manager.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/ui/screens/game_panel_ui.h"
#include "game/ui/screens/no_connection_popup_ui.h"
#include "sdk/core/quorvel_sdk.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {
namespace {

using enum LevelIDs;

using LevelFlowTest = FrameworkTest;

// The saved index keeps growing past the end of the order. With three levels in the order, 4
// stands for the second level of the second round, as 4 mod 3 is 1.
constexpr const char* kLevelKey = "__FISHLEVELSAVEKEY__";

TEST_F(LevelFlowTest, WaitsForRemoteConfigurationAndStartsOnlyOnce) {
  BuildScene();
  RunSeconds(1);
  EXPECT_FALSE(LevelManager::HasSession());

  CompleteRemoteConfig();
  const Ref first = Game();
  // A second completion must neither replace the running game nor request another interstitial.
  CompleteRemoteConfig();
  EXPECT_EQ(first.Get(), &Game());
  EXPECT_EQ(interstitialRequests, 1);
}

TEST_F(LevelFlowTest, StartsAtOnceWhenConfigurationCameFirst) {
  CompleteRemoteConfig();
  BuildScene();
  EXPECT_TRUE(Game().IsPlaying);
  FinishLevel();
  EXPECT_EQ(Session().CurrentLevelID, Hb);
}

TEST_F(LevelFlowTest, CyclesThroughTheLevelsThatExistAndBanksWonAndLostAlike) {
  SetOrder("Fa Qa Hb");
  Boot();
  Game().GainScore(30, FeedbackType::None);
  EXPECT_EQ(Session().Score, 30);
  // The 30 points belong to the session alone until the level ends.
  EXPECT_EQ(GameDataManager::Score(), 0);

  FinishLevel(true);
  EXPECT_EQ(Game().GameType(), MiniGameTypes::PullThePinPeppers);
  // Qa is not a known level and is skipped, so Hb comes second; its letter b means variant 1,
  // counted from 0.
  EXPECT_EQ(Game().Variant(), 1);
  EXPECT_FALSE(Session().HasPlayedThisMiniGameBefore);
  EXPECT_EQ(GameManager::LevelManager().GetNextMiniGameType(), MiniGameTypes::SliceThePepper);
  Game().GainScore(5, FeedbackType::None);

  FinishLevel(false);
  // Analytics counts levels from 1, while the saved index, 2 at this point, counts from 0.
  EXPECT_EQ(InGameAnalyticsProvider::GetCurrentLevelIndex(), 3);
  EXPECT_EQ(InGameAnalyticsProvider::GetCurrentLevelTag(), "Fa");
  EXPECT_TRUE(Session().HasPlayedThisMiniGameBefore);
  EXPECT_EQ(Preferences::GetInt(kLevelKey), 2);
  // 30 from the won level and 5 from the lost one.
  EXPECT_EQ(Preferences::GetInt("__SCORESAVEKEY__"), 35);
  EXPECT_EQ(interstitialRequests, 3);
}

TEST_F(LevelFlowTest, ResumesFromTheSavedLevelAndMoney) {
  Preferences::SetInt(kLevelKey, 4);
  Preferences::SetInt("__SCORESAVEKEY__", 120);
  Boot();
  EXPECT_EQ(Session().CurrentLevelID, Hb);
  EXPECT_EQ(Session().ModdedLevelIndex, 1);
  EXPECT_EQ(Session().Score, 120);
}

TEST_F(LevelFlowTest, GarbledSavedLevelsCountAsTheFirst) {
  // A string under an integer key reads as level 0, and so do the largest int, whose successor
  // would overflow, and a negative number.
  Preferences::SetString(kLevelKey, "seven");
  EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
  Preferences::SetInt(kLevelKey, std::numeric_limits<int>::max());
  EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
  Preferences::SetInt(kLevelKey, -4);
  Boot();
  EXPECT_EQ(Session().CurrentLevelIndex, 0);
}

TEST_F(LevelFlowTest, AnOrderWithoutKnownLevelsGivesWayToTheBuiltInOne) {
  SetOrder("Qa Zb");
  Boot();
  EXPECT_TRUE(WasLogged("No Levels Found!"));
  FinishLevel();
  // The built-in order has Ha in second place where the tests' usual order has Hb, so this tells
  // the two apart.
  EXPECT_EQ(Session().CurrentLevelID, Ha);
}

TEST_F(LevelFlowTest, ALateShorterOrderMeansNoOffer) {
  SetOrder("Fa 1Jb");
  Boot();
  SetOrder("Fa");
  CompleteRemoteConfig();
  FinishLevel();
  // Jb still follows although the late order lacks it, and it plays at once, without the offer
  // that its leading 1 would have brought.
  EXPECT_EQ(Session().CurrentLevelID, Jb);
  EXPECT_TRUE(Game().IsPlaying);
}

TEST_F(LevelFlowTest, ARestartForfeitsTheLevelsMoney) {
  int completions = 0;
  LevelManager::LevelSessionCompleted.Connect(Scene::Root(), [&] { ++completions; });
  Boot();
  const Ref first = Game();
  Game().GainScore(50, FeedbackType::None);

  GamePanelUI::RestartLevelClicked.Raise();
  RunFrames();
  // The reference turns empty because a restart destroys the running game and builds a new one.
  EXPECT_FALSE(first);
  EXPECT_EQ(Session().Score, 0);

  Game().GainScore(7, FeedbackType::None);
  FinishLevel();
  // The 50 points went with the abandoned attempt; only the 7 gained after the restart are banked,
  // and the restart does not count as a completion.
  EXPECT_EQ(GameDataManager::Score(), 7);
  EXPECT_EQ(completions, 1);
}

TEST_F(LevelFlowTest, RestartIsIgnoredFromAFinishToTheNextLoad) {
  Boot();
  Game().GainScore(50, FeedbackType::None);
  Game().FinishMiniGame(true);
  RunUntil([] {
    if (Session().CurrentLevelIndex == 1) return true;
    // Raised again on each check between the finish and the next load. If one got through, the
    // level's 50 points would be lost.
    GamePanelUI::RestartLevelClicked.Raise();
    return false;
  });
  EXPECT_EQ(GameDataManager::Score(), 50);
  EXPECT_EQ(interstitialRequests, 2);
}

TEST_F(LevelFlowTest, OfflineTheLevelWaitsUnderThePopup) {
  Reachability::Override(false);
  Boot();
  RunSeconds(1);
  const auto& popup = *Scene::Root().FindInTree<NoConnectionPopupUI>();
  EXPECT_TRUE(popup.IsOpen());
  // Without a connection the interstitial is not requested either; the request follows once the
  // connection is back.
  EXPECT_EQ(interstitialRequests, 0);

  Reachability::Override(true);
  RunFrames();
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_EQ(interstitialRequests, 1);
}

TEST_F(LevelFlowTest, TheDebugJumpWinsAndLoadsTheChosenLevel) {
  Preferences::SetInt(kLevelKey, 4);
  Boot();
  GameManager::OnOpenLevel.Raise(-3);
  EXPECT_TRUE(WasLogged("Level couldn't be found!"));
  // A number that fits no level is logged and leaves the current level running.
  EXPECT_EQ(Session().CurrentLevelIndex, 4);

  GameManager::OnOpenLevel.Raise(0);
  RunUntil([] { return Session().CurrentLevelID == Fa; });
  EXPECT_EQ(Session().CurrentLevelIndex, 0);
  // The jump also overwrites the saved index, so the next start resumes from the chosen level
  // instead of 4.
  EXPECT_EQ(Preferences::GetInt(kLevelKey), 0);
}

TEST_F(LevelFlowTest, TheNoTouchAdIsArmedDuringLevelsOnceThePlayerHasConsented) {
  remote.Set("NoTouchInterstitialEnabled", true);
  std::string trace;
  BuildScene();
  // The switch is added before the configuration completes, so that it is present for the first
  // level's start.
  Scene::AddNode("Switch").Add<NoTouchInterstitialManager>(
      {.enable = [&] { trace += '+'; }, .disable = [&] { trace += '-'; }});
  CompleteRemoteConfig();
  EXPECT_EQ(trace, "");

  sdk::QuorvelSDK::SendSDKEvent(sdk::events::kConsentAccepted);
  FinishLevel();
  // Consent in the middle of a level does not arm the ad, or the trace would begin with "+". The
  // finish disarms it, and the start of the next level arms it.
  EXPECT_EQ(trace, "-+");
}

}  // namespace
}  // namespace zestivo
