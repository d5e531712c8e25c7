/*
 * Moves the loading screen through start-up by sending the two SDK events it waits for and letting
 * simulated seconds pass, then reads the fill of its bar. The tests tell the screen's end from the
 * bar's Ref, which turns false once the image has gone.
 */
#include "tests/game/ui/screens/screens_test.h"

namespace zestivo {
namespace {

class LoadingScreenTest : public ScreensTest {
 protected:
  // The base constructor has built the scene before this initializer runs.
  Ref<Image> bar = Named("LoadingScreen").FindDescendant("Fill")->Get<Image>();
};

TEST_F(LoadingScreenTest, WaitsForBothEventsWithItsBarJustShortOfFull) {
  bar->SetFillAmount(0);
  sdk::QuorvelSDK::SendSDKEvent(sdk::events::kRemoteConfigCompleted);
  RunSeconds(2.9);
  EXPECT_EQ(bar->FillAmount(), 0);
  RunSeconds(10);
  EXPECT_NEAR(bar->FillAmount(), 0.96f, 1e-4f);
  EXPECT_FALSE(Button::FindPressable("RestartButton"));

  sdk::QuorvelSDK::SendSDKEvent(sdk::events::kTrackingAuthorizationResulted);
  RunSeconds(1.9);
  EXPECT_FALSE(bar);
}

TEST_F(LoadingScreenTest, FillsAndGoesEvenWhileGameTimeStandsStill) {
  const float start = bar->FillAmount();
  sdk::QuorvelSDK::SendSDKEvent(sdk::events::kTrackingAuthorizationResulted);
  sdk::QuorvelSDK::SendSDKEvent(sdk::events::kRemoteConfigCompleted);
  // Scale 0 stops game time, so what moves the bar from here on has to be unscaled time.
  Time::SetScale(0);
  RunSeconds(0.9);
  EXPECT_EQ(bar->FillAmount(), start);
  RunSeconds(0.75);
  EXPECT_GT(bar->FillAmount(), 0.9f);
  RunSeconds(0.2);
  EXPECT_FALSE(bar);
}

}  // namespace
}  // namespace zestivo
