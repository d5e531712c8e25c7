/*
 * Plays levels of the game in the booted host, steers them through PointerRouter and reads the
 * outcome from scene nodes and from three signals. Play boots one level, waits until the
 * controller holds it and then starts recording scores, results and haptics. It has to run before
 * the static accessors are used, because they dereference the controller's Instance and its
 * current level. The parameterised run takes a level to its end with the tub parked at one x. The
 * last two tests do without the host: one gives the controller levels made of bare nodes, the
 * other checks the numbers in Layouts.
 */
#include <fmt/core.h>

#include <map>

#include "engine/core/screen.h"
#include "engine/input/pointer_router.h"
#include "engine/platform/haptics.h"
#include "game/minigames/rolling_pepper/layouts.h"
#include "game/minigames/rolling_pepper/line.h"
#include "game/minigames/rolling_pepper/rolling_pepper_controller.h"
#include "game/minigames/rolling_pepper/template.h"
#include "game/ui/screens/tutorial_hand_overlay_ui.h"
#include "tests/support/engine_test.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::rolling_pepper {
namespace {

using testing::ElementsAre;

/// The real game, steered with real touches.
class RollingPepperTest : public FrameworkTest {
 protected:
  void Play(std::string_view level) {
    Boot(Template(), level);
    // Instance is tested first because Controller() dereferences it, and it may still be null in
    // the first frames after Boot.
    RunUntil([] { return RollingPepperController::Instance && Controller().CurrentLevel(); });
    // The level's title takes the first touches.
    RunSeconds(2);
    MiniGameManager& game = *MiniGameSystemManager::CurrentMiniGameManager;
    // The recorders are connected after the wait, so whatever was raised during boot and title is
    // not in the lists. They capture the fixture, whose fields they fill.
    game.Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    game.Finished.Connect([this](bool won, const Table&) { results.push_back(won); });
    Haptics::Get().Played.Connect([this](const HapticEffect& effect) { ++played[effect.kind]; });
  }

  static RollingPepperController& Controller() { return *RollingPepperController::Instance; }
  static CharController& Character() { return Controller().CurrentLevel()->Character(); }
  static Node& Pallet() { return Controller().CurrentLevel()->Platform().PlatformModel(); }
  // Looks through the pallet's direct children and skips those without a PlatformObject. An item
  // that has been eaten or spat out hangs under the trigger instead, so a test that wants the full
  // set must call this before the run starts.
  static std::vector<Ref<PlatformObject>> Items() {
    std::vector<Ref<PlatformObject>> items;
    for (int i = 0; i < Pallet().ChildCount(); ++i) {
      if (auto* item = Pallet().Child(i).Find<PlatformObject>()) items.emplace_back(item);
    }
    return items;
  }
  // all_of is true for an empty list, so a level without rollers would count as turning. The
  // EXPECT_FALSE before the first press rules that out.
  static bool RollersTurn() {
    return std::ranges::all_of(Controller().CylinderAnimators(),
                               [](const Ref<Animator>& roller) { return roller->Speed == 1; });
  }

  // Presses land here and drags are measured from here. At 0.03 units a pixel, a target 1.2 to the
  // right means a move of 1.2 / 0.03 = 40 pixels.
  static constexpr Vec2 kMiddle{540, 500};
  /// Pixels of drag that move the target by that much.
  static float PixelsFor(float x) { return x / 0.03f; }

  std::vector<int> scores;
  std::vector<bool> results;
  // Indexing a kind that has not been played yet inserts a zero, so the counts can be compared
  // without a lookup first.
  std::map<HapticKind, int> played;
};

TEST_F(RollingPepperTest, NothingMovesUntilTheFirstPress_WhoseOwnDragAlreadySteers) {
  Play("Pa");
  const Vec3 start = Pallet().LocalPosition();
  // The pointer moves without a press, so neither the pallet nor the target may react, even after
  // a full second.
  PointerRouter::Move(0, kMiddle + Vec2(200, 0));
  RunSeconds(1);
  EXPECT_EQ(Pallet().LocalPosition(), start);
  EXPECT_FALSE(RollersTurn());
  EXPECT_EQ(Character().Target().LocalPosition(), kZero);

  PointerRouter::Press(0, kMiddle);
  RunFrames();
  EXPECT_TRUE(RollersTurn());
  // The finger has not been lifted since the press that started the level, so this checks that the
  // starting touch steers as well.
  PointerRouter::Move(0, kMiddle + Vec2(PixelsFor(1.2f), 0));
  RunFrames();
  // The target takes the whole 1.2 within a frame, while the model is checked a second later
  // because it eases towards the target.
  EXPECT_THAT(Character().Target().LocalPosition(), IsNear(Vec3(1.2f, 0, 0), 1e-3f));
  RunSeconds(1);
  EXPECT_GT(Pallet().LocalPosition().z, start.z + 0.5f);
  EXPECT_NEAR(Character().Model().LocalPosition().x, 1.2f, 1e-3f);
  EXPECT_EQ(Character().Model().LocalPosition().y, 0);

  // Past the end of the rail the target waits at its clamp, and the tub glides up to it.
  PointerRouter::Move(0, kMiddle + Vec2(PixelsFor(1.2f) + 400, 0));
  // The extra 400 pixels would add 12 units and carry the target to 13.2, so it stops at kReach.
  // After one frame the model must still be more than 0.2 short of it, which proves that it glides
  // and does not jump.
  RunFrames();
  EXPECT_NEAR(Character().Target().LocalPosition().x, line::kReach, 1e-4f);
  EXPECT_LT(Character().Model().LocalPosition().x, line::kReach - 0.2f);
  RunSeconds(1);
  EXPECT_NEAR(Character().Model().LocalPosition().x, line::kReach, 1e-3f);
}

TEST_F(RollingPepperTest, TheFirstScreensHandSwipesAcrossTheTubAndGoesWithTheFirstSwipe) {
  // Set before Play so that the value is in place when the host boots. It is the level's name
  // without its last letter, inside its own pair of quotes.
  remote.Set("TutorialHandGames", "\"P\"");
  Play("Pa");
  const Node& hand = *Scene::Root().FindInTree<TutorialHandOverlayUI>()->GetNode().FindDescendant("Hand");
  const Vec3 tub = Controller().MiniGameCamera().WorldToScreen(Character().GetNode().Position());
  // The extremes start at the wrong ends, left at the screen's width and right at zero, so the
  // first sample replaces both.
  float left = Screen::Width();
  float right = 0;
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames();
    ASSERT_TRUE(hand.IsActiveInScene());
    const Vec2 at = hand.LocalPosition();
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    EXPECT_NEAR(at.y, tub.y, 150);
  }
  // The swipe has to pass the tub by more than 200 pixels on each side within the 300 frames
  // sampled.
  EXPECT_LT(left, tub.x - 200);
  EXPECT_GT(right, tub.x + 200);

  PointerRouter::Press(0, kMiddle);
  PointerRouter::Move(0, kMiddle + Vec2(100, 0));
  RunFrames(2);
  EXPECT_FALSE(hand.IsActiveInScene());
}

TEST_F(RollingPepperTest, TheItemsRideThePalletUntilTheyReachTheMouthOrThePlough) {
  Play("Pd");
  const std::vector<Ref<PlatformObject>> items = Items();
  std::vector<Vec3> places;
  // Local positions are stored because they are relative to the pallet: an item that rides keeps
  // its local place while its world z grows with the pallet's.
  for (const Ref<PlatformObject>& item : items) places.push_back(item->GetNode().LocalPosition());
  const float start = Pallet().Position().z;
  PointerRouter::Press(0, kMiddle);
  RunSeconds(3);
  PointerRouter::Release(0, kMiddle);
  EXPECT_GT(Pallet().Position().z - start, 2.5f);
  const float mouth = Character().Trigger().GetNode().Position().z;
  int riding = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    // Items beyond this line, from 1.5 short of the mouth onwards, may already have been moved by
    // the mouth or the plough, so they are left out.
    if (items[i]->GetNode().Position().z > mouth - 1.5f) continue;
    ++riding;
    EXPECT_THAT(items[i]->GetNode().LocalPosition(), IsNear(places[i], 0.05f)) << i;
  }
  // Without this the loop could pass by skipping every item.
  EXPECT_GT(riding, 10);
}

/// A level played with the taster parked at one place on the rail.
struct Parked {
  std::string_view level;
  float x;
};

class RollingPepperRunTest : public RollingPepperTest, public testing::WithParamInterface<Parked> {};

TEST_P(RollingPepperRunTest, EveryItemIsEatenSpatOutOrDropped_AndTheRunIsWonWithTheFixedScore) {
  Play(GetParam().level);
  // Taken before the press, while the items are still children of the pallet. The references are
  // sorted by outcome at the end.
  const std::vector<Ref<PlatformObject>> items = Items();
  int eats = 0;
  int pukes = 0;
  Character().Trigger().OnEat.Connect([&eats] { ++eats; });
  Character().Trigger().OnPuke.Connect([&pukes] { ++pukes; });
  PointerRouter::Press(0, kMiddle);
  RunFrames();
  PointerRouter::Move(0, kMiddle + Vec2(PixelsFor(GetParam().x), 0));
  RunFrames();
  // The finger is lifted at once. The pallet runs on without it and the tub stays at the x it was
  // dragged to.
  PointerRouter::Release(0, kMiddle);
  const float moveTime = Controller().CurrentLevel()->PlatformMoveTime();
  // The two waits bracket the end of the pallet's run: nothing is scored 0.2 seconds before it,
  // and the score is there 0.1 seconds after it.
  RunSeconds(moveTime - 0.2f);
  EXPECT_TRUE(scores.empty());
  RunSeconds(0.3);
  EXPECT_THAT(scores, ElementsAre(RollingPepperController::kFinishScore));
  // The score's own feedback may buzz too.
  const int buzzed = played[HapticKind::Success];
  // Half a second for the score, the cheer and its haptic, half a second more and the game is won.
  RunSeconds(RollingPepperController::kFinishStepSeconds);
  EXPECT_EQ(played[HapticKind::Success], buzzed + 1);
  EXPECT_TRUE(Character().CharacterAnimator().IsInState("Finish"));
  EXPECT_FALSE(Character().IsMoving());
  EXPECT_TRUE(results.empty());
  RunSeconds(RollingPepperController::kFinishStepSeconds);
  EXPECT_THAT(results, ElementsAre(true));

  int eaten = 0;
  int spat = 0;
  int dropped = 0;
  for (const Ref<PlatformObject>& item : items) {
    // The parent tells the outcome. Swallowed items end under the trigger at zero scale, and
    // PositiveConsumable splits them into eaten and spat out; the rest must have been switched off
    // as dropped.
    if (item->GetNode().Parent() == &Character().Trigger().GetNode()) {
      ++(item->PositiveConsumable() ? eaten : spat);
      EXPECT_EQ(item->GetNode().LocalScale(), kZero);
    } else {
      EXPECT_FALSE(item->GetNode().IsActive()) << "still on the pallet at " << item->GetNode().Position().x;
      ++dropped;
    }
  }
  EXPECT_EQ(eats, eaten);
  EXPECT_EQ(pukes, spat);
  // Haptics that come too close together give way to the one playing.
  EXPECT_EQ(played[HapticKind::HeavyImpact] > 0, eaten > 0);
  EXPECT_EQ(played[HapticKind::Failure] > 0, spat > 0);
  // Each parked place must make the tub meet something and miss something, or the counts above
  // would compare zeros.
  EXPECT_GT(eaten + spat, 0);
  EXPECT_GT(dropped, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, RollingPepperRunTest,
                         testing::Values(Parked{"Pa", 0}, Parked{"Pa", -2.2f}, Parked{"Pb", 1.8f}, Parked{"Pc", -0.9f},
                                         Parked{"Pd", 2.2f}, Parked{"Pd", 0.1f}),
                         [](const auto& run) {
                           // Test names may hold only letters, digits and underscores, so x is
                           // scaled and shifted: -2.2 becomes -22 + 30 = 8, giving "PaAt8". The
                           // position also keeps the two runs of "Pa", and those of "Pd", apart.
                           return fmt::format("{}At{}", run.param.level, static_cast<int>(run.param.x * 10 + 30));
                         });

/// A level with nothing on it, under its own name.
RollingPepperLevel& BareLevel(Node& level) {
  Node& platform = level.AddChild("Platform");
  // The components take references to one another, so the pallet and the character are built
  // before the level that joins them.
  auto& pallet = platform.Add<PlatformController>(
      {.platformModel = platform.AddChild("Pallet"), .platformMoveTarget = platform.AddChild("End")});
  Node& rig = level.AddChild("Character");
  Node& mouth = rig.AddChild("Mouth");
  auto& character =
      rig.Add<CharController>({.animator = rig.Add<Animator>(),
                               .characterModel = rig.AddChild("Model"),
                               .characterTargetWithoutLerp = rig.AddChild("Target"),
                               .characterTrigger = mouth.Add<CharacterTrigger>({.eatFinishPosition = mouth})});
  return level.Add<RollingPepperLevel>({.platformController = pallet, .characterController = character});
}

class RollingPepperBareTest : public EngineTest {
 protected:
  RollingPepperController& AddController(std::vector<std::string> names) {
    RollingPepperController::Settings settings{.inputHandler = root.Add<InputHandler>()};
    // Each name is paired with the same builder, so levels differ by node name alone and the name
    // shows which index was chosen.
    for (const std::string& name : names) settings.levels.push_back({name, BareLevel});
    return root.AddChild("Rules").Add<RollingPepperController>(std::move(settings));
  }

  Node& root = Scene::AddNode("Game");
};

TEST_F(RollingPepperBareTest, TheLevelIndexWrapsRoundTheTemplates_AndNoneIsAnError) {
  RollingPepperController& controller = AddController({"First", "Second"});
  // With two levels, index 5 wraps to 5 % 2 = 1, the second one. An empty list leaves nothing to
  // wrap round, hence the out_of_range below.
  controller.Init(5);
  ASSERT_TRUE(controller.CurrentLevel());
  EXPECT_EQ(controller.CurrentLevel()->GetNode().Name(), "Second");
  EXPECT_EQ(RollingPepperController::Instance.Get(), &controller);
  EXPECT_THROW(AddController({}).Init(0), std::out_of_range);
}

TEST(RollingPepperLayouts, EveryLoadIsWithinReachAndApartFromItsNeighbours) {
  for (const Layout& layout : Layouts()) {
    for (size_t i = 0; i < layout.loads.size(); ++i) {
      const Load& load = layout.loads[i];
      EXPECT_LE(std::abs(load.x), line::kReach);
      EXPECT_GT(load.ahead, 0.5f);
      EXPECT_LT(load.ahead, layout.length - 0.5f);
      // Starting at j < i visits each pair once and keeps a load from being compared with itself.
      for (size_t j = 0; j < i; ++j) {
        const Load& other = layout.loads[j];
        // One axis with enough distance is sufficient: loads 0.5 apart across and 1.0 ahead pass,
        // while 0.7 on both axes fails.
        EXPECT_GT(std::max(std::abs(load.x - other.x), std::abs(load.ahead - other.ahead)), 0.8f) << i << " " << j;
      }
    }
  }
}

}  // namespace
}  // namespace zestivo::rolling_pepper
