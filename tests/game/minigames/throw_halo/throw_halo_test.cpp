/*
 * Plays the throwing game from its first screen by touches alone, at 30 frames a second. The
 * fixture taps its way into the level, then collects score changes and level results for the tests
 * to compare. A throw is an Aim, which leaves the finger down, followed by a Release, which waits
 * until the throw is counted. Both work with pulls, which are screen offsets from one fixed grip
 * point.
 */
#include "app/simulated_game.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/button.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/minigames/throw_halo/throw_halo_controller.h"
#include "sdk/backends/house_ads/house_ad.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"
#include "tools/autoplay/sight.h"

namespace zestivo::throw_halo {
namespace {

// Upper limit in seconds for waits whose length does not matter; RunUntil returns as soon as its
// condition holds.
constexpr double kPatience = 20;
constexpr Vec2 kGrip{540, 600};
/// Hits the first stop of the first layout.
constexpr Vec2 kGoodPull{-45, -305};

/// The whole game at its slowest frame rate, played by touches alone.
class ThrowHaloTest : public testing::Test {
 protected:
  // The listeners are connected only once the level is up, so score and results start from nothing
  // in each test.
  ThrowHaloTest() {
    TapButton("Continue");
    EXPECT_TRUE(game.RunUntil([] { return ThrowHaloController::Instance != nullptr; }, kPatience));
    game.RunSeconds(2);
    LevelManager::Scored.Connect(listener, [this](int amount, FeedbackType) { score += amount; });
    LevelManager::LevelSessionCompleted.Connect(
        listener, [this](const Value& result) { results.push_back(result.As<List>()[0].As<bool>()); });
  }
  // Any exception logged during a test fails it, even if the game carried on.
  ~ThrowHaloTest() override { EXPECT_EQ(Log::ExceptionCount(), 0); }

  static ThrowHaloController& Rules() { return *ThrowHaloController::Instance; }
  template <class T>
  static T& Find() {
    return *Rules().GetNode().FindInTree<T>();
  }
  static bool IsSecondChanceOpen() { return UIManager::ActivePopupType() == PopupTypes::HeavenRewardedOptionPopup; }

  void TapButton(std::string_view name) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(game.RunUntil([&] { return Button::FindPressable(name); }, kPatience)) << name;
    const Vec2 point = Button::FindPressable(name)->PressPoint().value();
    PointerRouter::Press(0, point);
    PointerRouter::Release(0, point);
    game.RunFrame();
  }

  // Returns with the finger still down, so the caller can inspect the aim before it lets go.
  // Pulling by kGoodPull takes the finger from (540, 600) to (495, 295).
  void Aim(Vec2 pull) {
    // A bubble may be drifting by.
    game.RunUntil([] { return autoplay::TouchReaches(kGrip, Rules().InputHandler->GetNode()); }, kPatience);
    PointerRouter::Press(0, kGrip);
    game.RunFrame();
    PointerRouter::Move(0, kGrip + pull);
    game.RunSeconds(0.2);
  }

  void Throw(Vec2 pull) {
    Aim(pull);
    Release(pull);
  }

  void Release(Vec2 pull) {
    // Read before the finger lifts, so that the wait sees this throw and not an earlier one.
    const int thrown = Rules().ThrowCounter;
    PointerRouter::Release(0, kGrip + pull);
    ASSERT_TRUE(game.RunUntil([&] { return Rules().ThrowCounter > thrown; }, 3));
  }

  // Five throws use up the peppers: one hit and four without any pull, which miss. That leaves 1
  // of the 3 hits needed.
  void RunOutOfPeppers() {
    Throw(kGoodPull);
    for (int i = 0; i < 4; ++i) Throw({0, 0});
    EXPECT_EQ(Find<Text3D>().Text(), "1/3");
    game.RunSeconds(0.9);
    EXPECT_FALSE(IsSecondChanceOpen());
    // The offer must open between 0.9 and 1.2 seconds after the last throw is counted.
    ASSERT_TRUE(game.RunUntil(IsSecondChanceOpen, 0.3));
  }

  void ExpectLoss() {
    // The result of the wait is not checked: if it runs out, the comparison below fails on an
    // empty list.
    game.RunUntil([&] { return !results.empty(); }, kPatience);
    EXPECT_THAT(results, testing::ElementsAre(false));
  }

  // Declared before the game, and so destroyed after it: the folder outlives its user.
  TemporaryFolder data;
  SimulatedGame game{{.dataFolder = data.Path(), .game = "ThrowHalo"}, {.framesPerSecond = 30}};
  Object listener;
  int score = 0;
  std::vector<bool> results;
};

TEST_F(ThrowHaloTest, DecliningTheSecondChanceLosesTheLevel) {
  RunOutOfPeppers();
  // One hit earns 50 and four misses cost 20 each, which makes -30.
  EXPECT_EQ(score, 50 - 4 * 20);
  TapButton("NoThanksButton");
  ExpectLoss();
}

TEST_F(ThrowHaloTest, AWatchedAdStartsTheLevelAfreshAndOneClosedEarlyLosesIt) {
  RunOutOfPeppers();
  const Ref<ThrowHaloController> first = Rules();
  TapButton("RetryButton");
  TapButton(sdk::HouseAd::kClaimButton);
  // Instance is already set by the old level, so it proves nothing alone. The Ref turning null
  // shows that the old controller is gone.
  ASSERT_TRUE(game.RunUntil([&] { return !first && ThrowHaloController::Instance; }, kPatience));
  game.RunSeconds(1);
  EXPECT_EQ(Find<Text3D>().Text(), "0/3");
  EXPECT_THAT(results, testing::IsEmpty());

  RunOutOfPeppers();
  TapButton("RetryButton");
  TapButton(sdk::HouseAd::kCloseButton);
  ExpectLoss();
}

TEST_F(ThrowHaloTest, ATouchThatBeganDuringAFlightThrowsNothing) {
  Aim({0, 0});
  // Released by hand, not through Release, which would let the flight go on until the throw is
  // counted.
  PointerRouter::Release(0, kGrip);
  game.RunFrame();
  Aim(kGoodPull);
  game.RunSeconds(1);
  PointerRouter::Release(0, kGrip + kGoodPull);
  game.RunSeconds(3);
  EXPECT_EQ(Rules().ThrowCounter, 1);
}

TEST_F(ThrowHaloTest, ThePepperSettlesInThePouchWhereverTheSlingTurns) {
  Aim({300, -450});
  game.RunSeconds(0.5);
  EXPECT_THAT(Rules().WaitingPepper().Position(), IsNear(Rules().GetNode().FindDescendant("Seat")->Position(), 0.01f));
}

// Tries 253 pulls: a coarse grid of 5 by 9 over the whole range, then a fine one of 13 by 16
// around the known good pull.
TEST_F(ThrowHaloTest, EveryAimEndsOnAColliderAndGreenDotsNeverLie) {
  std::vector<Vec2> pulls;
  for (float x = -400; x <= 400; x += 200) {
    for (float y = -600; y <= 200; y += 100) pulls.emplace_back(x, y);
  }
  for (float x = -90; x <= 90; x += 15) {
    for (float y = -60; y <= 60; y += 8) pulls.push_back(kGoodPull + Vec2(x, y));
  }
  Node& stop = *Find<CharacterBehaviour>().GetNode().Parent();
  const Vec3 home = stop.LocalPosition();
  // Endless peppers, at an eater who stays put.
  Rules().SuccessThrowTarget = 1000;
  int greens = 0;
  for (const Vec2& pull : pulls) {
    SCOPED_TRACE(testing::Message() << pull.x << ", " << pull.y);
    Aim(pull);
    // The colour has to be read while the aim is still held.
    const bool isGreen = Find<ParabolaController>().IsGreen();
    const int hits = Rules().SuccessThrowCounter;
    // Stops the test at the first throw that is never counted, which is how an aim that ends
    // nowhere would show.
    ASSERT_NO_FATAL_FAILURE(Release(pull));
    // A green aim must add a hit. One that is not green may hit as well, hence no equality.
    EXPECT_GE(Rules().SuccessThrowCounter, hits + isGreen);
    greens += isGreen;
    // Keeps the peppers from running out over so many throws.
    Rules().ThrowCounter = 0;
    // Cancelled before the stop is put back, or a running tween would carry it off again.
    Tween::CancelAll(stop);
    stop.SetLocalPosition(home);
  }
  // Without enough green aims the check above would pass while proving nothing.
  EXPECT_GT(greens, 40);
}

}  // namespace

}  // namespace zestivo::throw_halo
