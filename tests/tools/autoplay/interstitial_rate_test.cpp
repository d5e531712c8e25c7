#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "sdk/core/event_names.h"
#include "sdk/core/quorvel_sdk.h"
#include "tools/autoplay/playthrough.h"

namespace zestivo::autoplay {
namespace {

constexpr int kLevels = 40;
/// A player meets an interstitial no more often than this, in seconds of play between one and the next.
constexpr double kLeastPlayBetween = 60;

struct Showing {
  double start = 0;
  double end = 0;
};

struct Play {
  std::vector<Showing> interstitials;
  double seconds = 0;
};

/// The interstitials that a scripted player meets in the first levels of the order, by the clock.
Play PlayTheOrder(const Options& options) {
  std::vector<Showing> shown;
  sdk::QuorvelSDK::AddListener("InternalAnalytic_OnAdIntStart", sdk::DataCallback([&](const Value&) {
                                 shown.push_back({Time::UnscaledNow(), 0});
                               }));
  sdk::QuorvelSDK::AddListener(sdk::events::kInterstitialHidden, sdk::DataCallback([&](const Value&) {
                                 if (!shown.empty()) shown.back().end = Time::UnscaledNow();
                               }));
  Playthrough playthrough(options, {.framesPerSecond = 30});
  for (int level = 0; level < kLevels; ++level) EXPECT_FALSE(playthrough.PlayLevel().IsFailure()) << level + 1;
  return {shown, Time::UnscaledNow()};
}

// The gap is counted from the close of the last full-screen ad, of either kind, so both of the shipped gaps keep the
// interstitials apart; the built-in 30 seconds would give one every half minute.
TEST(ShippedInterstitialsTest, APlayerMeetsOneAtMostOnceAMinuteOfPlayOverFortyLevels) {
  const Play play = PlayTheOrder({.seed = 2});
  const std::vector<Showing>& shown = play.interstitials;
  ASSERT_GE(shown.size(), 3u) << "Too few to tell a rate by";
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_GE(shown[i].start - shown[i - 1].end, kLeastPlayBetween) << "Interstitial " << i + 1;
  }
  EXPECT_LE(shown.size(), 1 + play.seconds / kLeastPlayBetween);
}

}  // namespace
}  // namespace zestivo::autoplay
