/*
 * Checks what the kit reports about levels, sessions, start-up and ad revenue, and in which form
 * each platform gets it. The tests act through QuorvelSDK and then read the journal of the
 * platform in question, often comparing the JSON text so that key order and number format count
 * too. Time is simulated: RunSeconds plays frames, while StayInBackground moves only the clock.
 * Goals and thresholds are put into SDKConfig before Start.
 */
#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/services/analytics/analytics_payloads.h"
#include "sdk/services/analytics/game_stats_remote_config.h"
#include "sdk/services/attribution/lifetime_value.h"
#include "tests/sdk/services/kit_test.h"

namespace zestivo::sdk {
namespace {

using DictionaryUtilities::LogKeys;
using enum SDKConfigKeys;
using testing::StartsWith;

class Tracking : public KitTest {
 protected:
  // No frame runs between pausing and resuming, so the whole stay reaches the kit as a single jump
  // of the clock.
  void StayInBackground(double seconds) {
    engine.SetPaused(true);
    clock.Advance(seconds);
    engine.SetPaused(false);
  }
};

TEST_F(Tracking, EachPlatformGetsTheParametersInItsOwnForm) {
  Start();
  // A real press on a button in the scene, so that TriggerAction has the path Menu/Play to report.
  Tap(*AddButton(AddCanvas(Scene::Root(), "Menu"), "Play", {.size = {200, 200}}).PressPoint());
  // The caller's LevelIndex of 9 must win over the one from the game's progress, where the level
  // is 1.
  const Table parameters{{"m_time", 1.5f}, {"m_flag", true}, {"count", 3}, {"none", nullptr}, {"LevelIndex", 9}};
  QuorvelSDK::SendAnalyticEvent("Mine", parameters, WithGameProgress());
  // The option limits the event to one platform, so MineAlone is missing from the event_analytics
  // names below.
  QuorvelSDK::SendAnalyticEvent("MineAlone", {}, Table{{kSelectedPlatformsOption, List{"GAME_STATS"}}});

  const std::string progress = R"x("TriggerAction":"[CachedTrack(Up)]Menu/Play","PrevOppLevelIndex":)x";
  // Here whole numbers become text and the null is dropped, while game_stats keeps both as they
  // are. Both get the flag as the text True, and the fraction stays a number.
  EXPECT_THAT(ToJson(Parameters("Mine")),
              StartsWith(R"({"m_time":1.5,"m_flag":"True","count":"3","LevelIndex":"9",)" + progress));
  EXPECT_THAT(ToJson(Parameters("Mine", "game_stats")),
              StartsWith(R"({"m_time":1.5,"m_flag":"True","count":3,"none":null,"LevelIndex":9,)" + progress));
  EXPECT_THAT(LogKeys(Parameters("Mine")),
              testing::EndsWith("LevelTag,session_num,sequence_id,event_name,AppliedConfig,TestGroupId,Country"));
  EXPECT_THAT(Names("Mine"), ElementsAre("Mine"));
  EXPECT_THAT(Names("Mine", "game_stats"), ElementsAre("Mine", "MineAlone"));
}

// The level lasts 2 + 5 = 7 seconds, without the 10 in the background, and the first touch comes
// after 2. The six frame rates, sorted, are 30, 30, 30, 32, 60 and 60: their average is 242 / 6,
// given as 40, and the median is the upper of the middle two, 32.
TEST_F(Tracking, ALevelsTimesLeaveOutTheBackgroundAndItsFrameRateIgnoresTheTimeScale) {
  Start();
  QuorvelSDK::TrackLevelStart();
  RunSeconds(2);
  Tap({500, 900});
  Tap({500, 900});
  StayInBackground(10);
  // Scaled time stands still from here on, yet the next 5 seconds must count in full.
  Time::SetScale(0);
  frameSeconds = 1.0 / 30;
  RunSeconds(5);
  QuorvelSDK::TrackLevelEnd();

  EXPECT_THAT(Names("SDK_"), ElementsAre("SDK_LevelStart", "SDK_LevelFirstTouch", "SDK_Health_FPS_BG",
                                         "SDK_APP_WENT_BG", "SDK_APP_CAME_FG", "SDK_LevelComplete", "SDK_Health_FPS"));
  EXPECT_THAT(
      ToJson(Parameters("SDK_LevelComplete")),
      StartsWith(
          R"({"m_LevelDurationInSeconds":7.0,"m_LevelFirstTouchDelayInSeconds":2.0,"m_LevelDurationFromFirstTouch":5.0,)"));
  // Two seconds at 60, three at 30, and one that straddles the change.
  EXPECT_THAT(
      ToJson(Parameters("SDK_Health_FPS", "game_stats")),
      StartsWith(
          R"({"average_fps":40,"median_fps":32,"min_fps":30,"max_fps":60,"first_quartile_fps":30,"third_quartile_fps":60,)"));
}

TEST_F(Tracking, ALevelWithoutATouchLeavesNothingArmedAndGoalsAheadAreSentOnce) {
  SDKConfig::SetConfig(STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, "goal5=5&goal3=3");
  Start();
  // The loop moves the fixture's own level, which the analytics hook reads. Level 4 is already
  // past goal3, so that goal is not sent, and level 5 reaches goal5, which level 6 must not send
  // again.
  for (level = 4; level <= 6; ++level) {
    QuorvelSDK::TrackLevelStart();
    QuorvelSDK::TrackLevelEnd();
  }
  // The last level has ended, so this touch must not be reported as its first one.
  Tap({500, 900});
  EXPECT_THAT(Names("SDK_LevelFirstTouch"), IsEmpty());
  // No frame ran between start and end, so there is no rate to report and -1 stands in.
  EXPECT_EQ(Parameters("SDK_Health_FPS").At("median_fps"), Value("-1"));
  EXPECT_THAT(Names("goal", "attribution"), ElementsAre("goal5"));
}

TEST_F(Tracking, OnlyALongStayInTheBackgroundBeginsANewSession) {
  Start();
  // The limit lies between 119 and 121 seconds. The shorter stay keeps session 0, and the longer
  // one begins session 1 with its sequence starting again from 0.
  StayInBackground(119);
  EXPECT_EQ(Parameters("SDK_APP_CAME_FG").At("session_num"), Value("0"));
  StayInBackground(121);
  EXPECT_THAT(ToJson(Parameters("SDK_NEW_SESSION_AFTER_BG")), StartsWith(R"({"session_num":"1","sequence_id":"0")"));
  EXPECT_THAT(ToJson(Parameters("SDK_APP_CAME_FG")), StartsWith(R"({"session_num":"1","sequence_id":"1")"));
}

TEST_F(Tracking, StartUpTimesAreReportedOnRequest) {
  Start();
  QuorvelSDK::TrackAppBecameAvailableToInteract();
  Tap({500, 900});
  Tap({500, 900});
  // Start waits 1.5 seconds after launching; the tolerance leaves room for the frames of the
  // launch.
  EXPECT_NEAR(AsNumber(Parameters("AppIsReadyToInteract").At("m_duration_AppOpenToInteractable")), 1.5, 0.05);
  EXPECT_THAT(Names("FirstUserInteraction"), SizeIs(1));
}

TEST_F(Tracking, AnAdsStartReachesAttributionAndAnalytics) {
  Start();
  WatchRewardedAd("Chest");
  // Attribution events are journalled under an identifier from the configuration, not under a
  // readable name.
  const Table start = Parameters(SDKConfig::GetConfig<std::string>(STR_ATTRIBUTION_REWARDED_EVENT_ID), "attribution");
  EXPECT_EQ(LogKeys(start),
            "ShowOrder,med,auctionId,adUnit,country,ab,segmentName,adNetwork,instanceName,instanceId,precision,"
            "encryptedCPM,impSource,"
            "med_user_id,attribution_ad_id,revenue,lifetimeRevenue,UserLTV,LevelIndex,LevelTag,TriggerAction,"
            "PrevOppLevelIndex");
  // The ad itself brings 0.009. The remaining 0.0003 comes from the banner, which is up and paid
  // before it.
  EXPECT_EQ(start.At("UserLTV"), Value("0.009300"));
  EXPECT_THAT(LogKeys(Parameters("AD_REW_OPP")),
              StartsWith("first,status,med_user_id,attribution_ad_id,LevelIndex,LevelTag,"));
  EXPECT_EQ(ToJson(Parameters("ad_impression")),
            R"({"ad_platform":"mediation","ad_source":"house","ad_unit_name":"rewarded_video",)"
            R"("ad_format":"REWARDED","value":0.009,"currency":"USD"})");
}

TEST_F(Tracking, RevenueBeforeAttributionGoesOnFromTheLastRunsStep) {
  // The banner's 0.013 lifts the total from 0.048 to 0.061. Steps go by 0.001 up to 0.05 and by
  // 0.002 after that, so 0.060 is the last one reached.
  Store({{"QV_estLTV_INT", 0.048}, {"QV_estLTV_ALL", 0.048}, {"_lastSentEstLTV", 0.048}});
  // Listed out of order, yet sent by rising value. goalPast equals the step sent last and is not
  // repeated, and goalFar lies beyond the new total.
  SDKConfig::SetConfig(STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, "goalFar=0.5&goalB=0.06&goalA=0.05&goalPast=0.048");
  // Attribution does not answer during this test, and the steps must still reach event analytics.
  Start(R"({"attribution":{"answerSeconds":1000},"ads":{"banner":{"revenue":0.013}}})");
  EXPECT_THAT(Names("QV_conv_est_"),
              ElementsAre("QV_conv_est_0f049", "QV_conv_est_0f050", "QV_conv_est_0f052", "QV_conv_est_0f054",
                          "QV_conv_est_0f056", "QV_conv_est_0f058", "QV_conv_est_0f060"));
  EXPECT_THAT(Names("QV_conv_est_", "game_stats"), IsEmpty());
  EXPECT_THAT(Names("goal", "attribution"), ElementsAre("goalA", "goalB"));
  // Totals are cut down to their step, and the step widens as the total grows: 0.0787 gives 0.078,
  // 0.3478 gives 0.345 and 0.6789 gives 0.67.
  for (const auto& [total, step] :
       {std::pair{0.0034, 0.003}, {0.0787, 0.078}, {0.1234, 0.12}, {0.3478, 0.345}, {0.6789, 0.67}}) {
    EXPECT_EQ(LifetimeValue::ProcessDouble(total), step);
  }
}

TEST_F(Tracking, AdsBeforeAnalyticsIsReadyAllCount) {
  Store({{"QV_estLTV_RV", 0.1}, {"QV_count_RV", 5}});
  // Both ads are watched before the 20 seconds are over. Their start events have to be kept until
  // analytics is ready, and the totals must not wait for it.
  Start(R"({"analytics":{"dependencyCheckSeconds":20}})");
  WatchRewardedAd("A");
  RunSeconds(1);
  WatchRewardedAd("B");
  RunSeconds(20);
  // 0.1 + 2 × 0.009 = 0.118. Repeated addition can differ in the last bits, so the comparison
  // allows for that.
  EXPECT_DOUBLE_EQ(UserData::Load("QV_estLTV_RV", 0.0), 0.118);
  EXPECT_EQ(UserData::Load("QV_count_RV", 0), 7);
  EXPECT_THAT(Names("AD_REW_START"), SizeIs(2));
}

TEST_F(Tracking, TheGameStatsReaderCanTakeOverTheRemoteGetters) {
  Start("{}", R"({"Heat":2})");
  GameStatsRemoteConfig::BindRemoteConfigFunctionsToSDK();
  GameStatsRemoteConfig::OnRemoteConfigsUpdated(true);
  // The fetched value is 2, but the getters now ask the game stats reader, which has no Heat and
  // gives the caller's default of 7.
  EXPECT_EQ(QuorvelSDK::RC_GetInt("Heat", 7), 7);
  EXPECT_EQ(QuorvelSDK::RC_GetTestGroup(), "NO_CONFIG");
}

}  // namespace
}  // namespace zestivo::sdk
