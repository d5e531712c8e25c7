/*
 * Plays interstitial, rewarded, banner and idle-time ads on the local back ends and checks what
 * the player sees and what the journals record. Start brings the kit up, RunSeconds moves
 * simulated time on frame by frame, and taps close or claim the house ad. Event names are mostly
 * compared as ordered lists, so a changed order of sends fails here as well as a missing one.
 * Outcomes of rewarded requests gather in the fixture's results.
 */
#include "engine/core/time.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/button.h"
#include "sdk/services/ads/ad_events.h"
#include "sdk/services/ads/no_touch_interstitial_controller.h"
#include "tests/sdk/services/kit_test.h"

namespace zestivo::sdk {
namespace {

using Ads = KitTest;

// A point clear of the buttons that the tests press by name. A tap here closes a house
// interstitial but leaves a rewarded ad open.
constexpr Vec2 kBareSpot{40, 900};

TEST_F(Ads, AnInterstitialWaitsForTheGapSuspendsTheGameAndClosesOnATap) {
  Start("{}", R"({"InterstitialShowGap":10})");
  QuorvelSDK::ShowInterstitialAd();
  EXPECT_EQ(Parameters("AD_INT_OPP").At("status"), Value("gapNotReached"));
  // These 100 seconds pass while paused and must not count towards the gap of 10. Start's 1.5
  // seconds and the 8 below make 9.5, still inside the gap, and one more second ends it.
  engine.SetPaused(true);
  clock.Advance(100);
  engine.SetPaused(false);
  RunSeconds(8);
  EXPECT_TRUE(QuorvelSDK::IsInterstitialInGap());
  RunSeconds(1);

  QuorvelSDK::ShowInterstitialAd();
  // The request alone shows nothing yet; the ad comes up with the next frame.
  EXPECT_FALSE(HouseAd::Showing());
  RunFrames();
  EXPECT_TRUE(Scene::IsSuspended());
  Tap(kBareSpot);
  EXPECT_FALSE(Scene::IsSuspended());
  EXPECT_TRUE(QuorvelSDK::IsInterstitialInGap());
  RunSeconds(1);
  EXPECT_THAT(Names("AD_INT"),
              ElementsAre("AD_INT_LOAD_REQUESTED", "AD_INT_LOADED", "AD_INT_OPP", "AD_INT_GOPP", "AD_INT_MOPP",
                          "AD_INT_OPP", "AD_INT_START_Mediation", "AD_INT_DISPLAYED", "AD_INT_REVENUE_PAID",
                          "AD_INT_LOAD_REQUESTED", "AD_INT_HIDDEN", "AD_INT_LOADED"));
}

TEST_F(Ads, ARewardNeedsTheWholeCountdown) {
  Start("{}", R"({"AftRewIntShowGap":2})");
  QuorvelSDK::ShowRewardedAd("Early");
  RunSeconds(1);
  clock.Advance(60);  // As when the window is minimised.
  Tap(kBareSpot);
  EXPECT_FALSE(Button::FindPressable(HouseAd::kClaimButton));
  Tap(HouseAd::kCloseButton);
  RunSeconds(1);
  WatchRewardedAd("Patient");
  EXPECT_THAT(results, ElementsAre(RewardedResult{"Early", false}, RewardedResult{"Patient", true}));

  const std::vector<std::string> names = Names("AD_REW");
  // Only the tail is compared, because the ad that was closed early has left its own events before
  // it.
  EXPECT_THAT(std::vector(names.end() - 6, names.end()),
              ElementsAre("AD_REW_OPP", "AD_REW_START_Mediation", "AD_REW_DISPLAYED", "AD_REW_REVENUE_PAID",
                          "AD_REW_LOAD_REQUESTED", "AD_REW_HIDDEN"));
  EXPECT_TRUE(QuorvelSDK::IsInterstitialInGap());
  RunSeconds(2.1);
  EXPECT_FALSE(QuorvelSDK::IsInterstitialInGap());
  // After a rewarded ad its own gap applies, so the plain duration changes nothing here, while a
  // longer after-rewarded duration puts the kit back in the gap at once.
  QuorvelSDK::SetInterstitialGapDuration(50);
  EXPECT_FALSE(QuorvelSDK::IsInterstitialInGap());
  QuorvelSDK::SetInterstitialGapDurationAfterRewarded(50);
  EXPECT_TRUE(QuorvelSDK::IsInterstitialInGap());
}

TEST_F(Ads, RequestsThatCannotShowAreRefusedAndNeverTakeTheReward) {
  Start(R"({"ads":{"loadSeconds":0}})");
  QuorvelSDK::ShowRewardedAd("Closed");
  Tap(HouseAd::kCloseButton);
  ASSERT_TRUE(QuorvelSDK::IsRewardedAdReady());
  // The next ad is loaded already, yet a request made straight after the last ad closed is
  // answered with false.
  QuorvelSDK::ShowRewardedAd("TooSoon");
  RunSeconds(1);

  QuorvelSDK::ShowRewardedAd("First");
  RunSeconds(2);
  QuorvelSDK::ShowRewardedAd("Second");
  QuorvelSDK::ShowInterstitialAdGapless();
  // The helper asks for "First" again while that ad is up. The list below expects a single result
  // for the tag, the paid one.
  WatchRewardedAd("First");
  EXPECT_THAT(results, ElementsAre(RewardedResult{"Closed", false}, RewardedResult{"TooSoon", false},
                                   RewardedResult{"Second", false}, RewardedResult{"First", true}));
  EXPECT_FALSE(Scene::IsSuspended());
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreSlowly) {
  frameSeconds = 0.05;
  std::vector<int> waits;
  double failedAt = 0;
  QuorvelSDK::AddListener(events::kInterstitial.loadFailed, [&](const Value&) { failedAt = Time::UnscaledNow(); });
  // Added before Start so that the first request is caught. With failedAt still 0, that request
  // comes within half a second and rounds to a wait of 0.
  QuorvelSDK::AddListener(events::kInterstitial.loadRequested, [&](const Value&) {
    waits.push_back(static_cast<int>(std::round(Time::UnscaledNow() - failedAt)));
  });
  Start(R"({"offline":true})");
  RunSeconds(200);
  // The waits double up to 64 and stay there. 1+2+4+8+16+32+64+64 makes 191 seconds, which fits in
  // the run, and a further 64 would not.
  EXPECT_THAT(waits, ElementsAre(0, 1, 2, 4, 8, 16, 32, 64, 64));
  EXPECT_EQ(Parameters("AD_INT_REQ_ERROR").At("code"), Value("520"));
  EXPECT_THAT(Names("AD_INT_NO_FILL"), IsEmpty());
}

TEST_F(Ads, TheBannerComesAndGoesWithItsSwitch) {
  Start();
  EXPECT_EQ(QuorvelSDK::GetBannerHeight(false), 131.25f);
  Tap("AdBanner");
  QuorvelSDK::DisableBanner();
  RunFrames();
  EXPECT_FALSE(Button::FindPressable("AdBanner"));
  // The backdrop stays in the scene and is only deactivated, so it can still be found.
  EXPECT_FALSE(Scene::Root().FindDescendant("BannerBackdrop")->IsActive());
  QuorvelSDK::EnableBanner();
  RunSeconds(1);
  EXPECT_TRUE(Button::FindPressable("AdBanner"));
  EXPECT_THAT(Names("AD_BANNER"),
              ElementsAre("AD_BANNER_LOAD_REQUESTED", "AD_BANNER_START_Mediation", "AD_BANNER_REVENUE_PAID_EVENT",
                          "AD_BANNER_LOADED", "AD_BANNER_CLICKED", "AD_BANNER_LOAD_REQUESTED",
                          "AD_BANNER_START_Mediation", "AD_BANNER_REVENUE_PAID_EVENT", "AD_BANNER_LOADED"));
}

class NoTouch : public KitTest {
 protected:
  bool IsCountingDown() const { return controller.GetNode().FindDescendant("CountDownParent")->IsActive(); }

  // Made together with the fixture, so the controller is in the scene before a test calls Start.
  NoTouchInterstitialController& controller = AddNoTouchInterstitial(Scene::Root());
};

TEST_F(NoTouch, AnIdlePlayerGetsAnAdAndATouchPutsItOff) {
  Start();
  controller.Enable();
  RunSeconds(7);
  EXPECT_TRUE(IsCountingDown());
  Tap(kBareSpot);
  RunSeconds(1);
  EXPECT_FALSE(IsCountingDown());
  // With the second above this makes 8 idle seconds since the tap, just short of an ad. A count
  // still running from Enable would have reached 15 and shown one.
  RunSeconds(7);
  EXPECT_FALSE(HouseAd::Showing());
  RunSeconds(0.5);
  EXPECT_TRUE(HouseAd::Showing());
  EXPECT_THAT(Names("AD_INT_SHOWN_NT"), SizeIs(1));
  EXPECT_EQ(Parameters("AD_INT_START_Mediation").At("impSource"), Value("NoTouch"));
}

TEST_F(NoTouch, AnAdThatLoadsAfterTheLevelEndedDoesNotInterruptLaterPlay) {
  Start(R"({"ads":{"loadSeconds":8}})");
  controller.Enable();
  // Loading takes 8 seconds and only 1.5 + 5.5 = 7 have passed, so the ad is not there yet when
  // the controller is disabled. The 3 seconds after that bring it in.
  RunSeconds(5.5);
  controller.Disable();
  RunSeconds(3);

  QuorvelSDK::ShowInterstitialAdGapless();
  Tap(HouseAd::kCloseButton);
  controller.Enable();
  // The press is never released, so the player does not count as idle. The 15 seconds outlast
  // another load of 8, so a request kept from the earlier level would have an ad to show.
  PointerRouter::Press(0, kBareSpot);
  RunSeconds(15);
  EXPECT_FALSE(HouseAd::Showing());
}

TEST_F(NoTouch, ARequestThatShowsNothingDoesNotClaimTheNextAd) {
  Start();
  QuorvelSDK::DisableInterstitial();
  controller.Enable();
  // Nine seconds outlast the idle wait while interstitials are off. The ad that the game asks for
  // afterwards must not be journalled as the controller's own.
  RunSeconds(9);
  QuorvelSDK::EnableInterstitial();
  QuorvelSDK::ShowInterstitialAdGapless();
  RunFrames();
  EXPECT_TRUE(HouseAd::Showing());
  EXPECT_THAT(Names("AD_INT_SHOWN_NT"), IsEmpty());
}

}  // namespace
}  // namespace zestivo::sdk
