/*
 * Checks the bubbles that float over a level: where they drift, what a tap asks for and pays, when
 * they close and what they cost to draw. Remote settings choose which bubbles appear, so each test
 * changes them before StartWithKeys. Taps on money bubbles only request a rewarded ad; the tests
 * then send the ad's result themselves and look at the scores and the open overlays.
 */
#include <deque>
#include <set>

#include "engine/core/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "game/ui/hud_layout.h"
#include "tests/game/ui/rewards/rewards_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

constexpr const char* kPrimaryPlacement = "MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI";
constexpr const char* kSecondaryPlacement = "MoneyBubbleFloating3DRewardedSecondaryMoneyOverlayUI";

class BubblesTest : public RewardsTest {
 protected:
  BubblesTest() {
    // With these defaults the tests get the primary money bubble alone; those that want another
    // one override the setting.
    remote.Set("KeyUsingGames", "\"H\"");
    remote.Set("PrimaryMoneyBubbleGames", "\"F\"");
  }

  // Converts the collider's half width from world units to pixels. The viewport is centred, so its
  // width is twice its right edge: with an edge at 5, a collider 2 wide on a 540 pixel screen has
  // a radius of 54.
  static float RadiusOnScreen(const Node& bubble) {
    const float width = Floating3DItemOverlayUIsHandler::ViewportBottomRight.x * 2;
    return bubble.Get<Collider>().WorldBounds().Size().x / 2 / width * Screen::Width();
  }
};

TEST_F(BubblesTest, ABubbleStaysInThePlayAreaAndNeverTouchesOneEdgeTwiceRunningEvenWhileTimeStandsStill) {
  Screen::FitTo(540, 1260);
  StartWithKeys(0);
  Time::SetScale(0);
  // Scaled time stands still, so the loop below counts unscaled time, in large steps to get
  // through many bounces quickly.
  frameSeconds = 0.1;

  // Below the HUD's band and above the banner's strip.
  const Vec2 low{0, hud::kBannerStrip};
  const Vec2 high{Screen::Width(), Screen::Height() - hud::kDepth};
  const Node& bubble = Bubble(kPrimaryOverlay).GetNode();
  const float radius = RadiusOnScreen(bubble);
  const auto gaps = [&] {
    // Gaps run left, bottom, right, top and are negative outside. With radius 54 and width 540, a
    // bubble at x = 60 has 6 on its left and 426 on its right.
    const Vec2 near = OnOverlay(bubble) - low - radius;
    const Vec2 far = high - OnOverlay(bubble) - radius;
    return std::array{near.x, near.y, far.x, far.y};
  };
  std::vector<int> edges;
  bubble.FindInTree<Animator>()->StateEntered.Connect([&](const std::string& state) {
    const auto now = gaps();
    // The edge touched is taken to be the one with the smallest gap at the moment of the bounce.
    if (state == "Bouncing") edges.push_back(std::ranges::min_element(now) - now.begin());
  });
  // Ends after 30 bounces, or at 900 seconds if the bubble gets stuck; the edge count below then
  // tells.
  while (edges.size() < 30 && Time::UnscaledNow() < 900) {
    RunFrames();
    // Half a pixel of slack for rounding.
    ASSERT_GT(std::ranges::min(gaps()), -0.5f);
  }
  EXPECT_EQ(std::set(edges.begin(), edges.end()).size(), 4u);
  // Reaching the end means that no two neighbouring entries are equal.
  EXPECT_EQ(std::ranges::adjacent_find(edges), edges.end());
}

TEST_F(BubblesTest, AKeyBubbleIsStillUnderTheFingerWhenAFirstTapComesDown) {
  remote.Set("KeyUsingGames", "\"F\"");
  StartWithKeys(0);
  const Node& bubble = Bubble(kKeyOverlay).GetNode();
  const float radius = RadiusOnScreen(bubble);
  // Where it was over the last stretch of time that a newcomer takes to see it and tap it.
  constexpr double kTapSeconds = 0.7;
  // A sliding window of positions: the front is at most 0.7 seconds older than the back.
  std::deque<std::pair<double, Vec2>> seen;
  float farthest = 0;
  while (Time::UnscaledNow() < 40) {
    RunFrames();
    seen.emplace_back(Time::UnscaledNow(), OnOverlay(bubble));
    while (seen.back().first - seen.front().first > kTapSeconds) seen.pop_front();
    farthest = std::max(farthest, glm::distance(seen.front().second, seen.back().second));
  }
  // The lower bound proves that the bubble does drift; the upper one keeps a tap aimed at its old
  // centre inside it. For a radius of 54 the largest shift must lie between 13.5 and 54.
  EXPECT_GT(farthest, radius / 4);
  EXPECT_LT(farthest, radius);
}

TEST_F(BubblesTest, EachMoneyBubblePaysItsOwnMoneyAndClosesOnlyItsOwnOverlay) {
  remote.Set("SecondaryMoneyBubbleGames", "\"F\"");
  StartWithKeys(0);
  TapBubble(kSecondaryOverlay);
  // The second tap comes while the first ad is still pending, so it adds neither a request nor an
  // event.
  TapBubble(kSecondaryOverlay);
  EXPECT_THAT(rewardedRequests, ElementsAre(kSecondaryPlacement));
  EXPECT_THAT(Sent("GD_Rewarded_PrizeBalloon_Pop"),
              ElementsAre(Table{{"Level", 1}, {"LevelTag", "Fa"}, {"Type", "Secondary"}}));

  SendRewardedResult(kSecondaryPlacement, true);
  RunSeconds(1);
  EXPECT_EQ(GameDataManager::SecondaryScore(), 500);
  EXPECT_EQ(GameDataManager::Score(), 0);
  EXPECT_FALSE(IsOpen(kSecondaryOverlay));
  EXPECT_TRUE(IsOpen(kPrimaryOverlay));
}

// Of four taps the first finds no ad ready and asks for nothing. The other three each send a
// request, since a failed result and one for another placement both free the bubble again.
TEST_F(BubblesTest, AMissingFailedOrForeignAdPaysNothingAndLeavesTheBubbleTappable) {
  StartWithKeys(0);
  isRewardedAdReady = false;
  TapBubble(kPrimaryOverlay);
  isRewardedAdReady = true;
  TapBubble(kPrimaryOverlay);
  SendRewardedResult(kPrimaryPlacement, false);
  TapBubble(kPrimaryOverlay);
  SendRewardedResult("WheelRewarded", true);
  TapBubble(kPrimaryOverlay);
  EXPECT_THAT(rewardedRequests, ElementsAre(kPrimaryPlacement, kPrimaryPlacement, kPrimaryPlacement));
  EXPECT_EQ(GameDataManager::Score(), 0);
}

TEST_F(BubblesTest, AMoneyBubbleClosesWithItsLevelButAnAdAlreadyAskedForStillPays) {
  StartWithKeys(0);
  TapBubble(kPrimaryOverlay);
  FinishLevel();
  EXPECT_FALSE(IsOpen(kPrimaryOverlay));
  // The result arrives after the overlay has closed, and the money is still paid.
  SendRewardedResult(kPrimaryPlacement, true);
  EXPECT_EQ(GameDataManager::Score(), 500);

  FinishLevel();
  RunSeconds(1);
  TapBubble(kPrimaryOverlay);
  EXPECT_EQ(rewardedRequests.size(), 2u);
}

TEST_F(BubblesTest, AllThatFloatsOverALevelStaysWithinItsDrawBudget) {
  Window window({.size = glm::ivec2(90, 160), .offscreen = true});
  Renderer renderer(window);
  remote.Set("KeyUsingGames", "\"F\"");
  remote.Set("SecondaryMoneyBubbleGames", "\"F\"");
  StartWithKeys(1);
  Camera& overlays = *Scene::Root().FindInTree<Floating3DItemOverlayUIsHandler>()->GetNode().FindInTree<Camera>();
  // Draws the same moment with and without the overlay camera; no frame runs in between, so the
  // difference is the cost of the overlays alone.
  const auto draw = [&](bool withOverlays) {
    overlays.SetEnabled(withOverlays);
    renderer.DrawFrame();
    return renderer.Stats();
  };

  // The tap comes first, so that the samples, four frames apart, cover what it sets off as well as
  // the drifting bubbles.
  TapBubble(kKeyOverlay);
  for (int i = 0; i < 15; ++i) {
    const RenderStats without = draw(false);
    const RenderStats with = draw(true);
    EXPECT_LE(with.drawCalls - without.drawCalls, 15);
    EXPECT_LE(with.triangles - without.triangles, 6000);
    RunFrames(4);
  }
  // One key at the start and one from the bubble: the tap did land.
  EXPECT_EQ(GameDataManager::KeyCount(), 2);
}

}  // namespace
}  // namespace zestivo
