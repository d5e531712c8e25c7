/*
 * Plays the blend game in the framework's host and checks the rules of a level: a held finger
 * sinks the food onto the blade, each piece cuts once, and a food with almost nothing left gives
 * way to the next. Play must come first in each test, because the helpers reach the level through
 * the controller that it finds. Tests then press and release through the controller or move the
 * food directly, and let frames pass for physics, animations and delays. A last set of cases
 * measures the layout of each variant, since the rules hold only if blade and pieces are placed to
 * suit them.
 */
#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "game/framework/config/game_config.h"
#include "game/minigames/blend_game/blend_game_controller.h"
#include "game/minigames/blend_game/blender.h"
#include "game/minigames/blend_game/collider_part.h"
#include "game/minigames/blend_game/levels.h"
#include "game/minigames/blend_game/template.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::blend_game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The real game in the real host, with the finger worked by hand.
class BlendGameTest : public FrameworkTest {
 protected:
  void Play(int variant = 0) {
    // The template and a one-level order have to be in place before booting, which loads the first
    // level from them.
    content.miniGames = {Template()};
    SetOrder(NameOf(LevelIdOf(MiniGameTypes::BlendGame, variant)));
    Boot();
    RunFrames(2);
    game = MiniGameSystemManager::CurrentMiniGameManager;
    // Connected after the level is built, so scores and finishes record only what happens from
    // here on.
    game->Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    game->Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
    controller = BlendGameController::Instance;
    ASSERT_TRUE(controller && controller->CurrentLevel());
  }

  const BlendGameLevel& Level() const { return *controller->CurrentLevel(); }
  // Follows the controller's index: after a food is used up, the same call returns the next one.
  BlendObject& Food() const { return *Level().BlendObjects.at(controller->CurrentBlendObjectIndex()); }
  float FoodHeight() const { return Food().GetNode().Position().y; }
  const std::string& LidState() const { return Level().BlenderAnimator->CurrentState(); }
  float LiquidWeight(int id) const { return Level().LiquidSkinMeshes.at(id)->BlendWeight(0) * 100; }

  /// The weight of a food's liquid once it is used up: each layer starts where the one before ended.
  static float LiquidTarget(int food) {
    const auto& foods = Layouts()[0].foods;
    const float from = food == 0 ? kJarFloor : Lerp(kJarFloor, kLiquidTop, foods[food - 1].fill);
    // The result is the share of the way from the layer's start to the top. With a floor of 0, a
    // top of 1 and fills of 0.4 and 0.8, the second layer starts at 0.4 and its target is 100 *
    // 0.4 / 0.6, about 66.7.
    return 100 * (Lerp(kJarFloor, kLiquidTop, foods[food].fill) - from) / (kLiquidTop - from);
  }

  /// Holds the finger down until the current food has been cut so many times more.
  void HoldForCuts(int cuts) {
    int seen = 0;
    // The handler writes to a local count, so it is tied to a listener that goes out of scope with
    // it.
    const Object listener;
    Food().Blended.Connect(listener, [&seen](float) { ++seen; });
    // The finger is still down when this returns; a test that needs it lifted calls OnButtonUp
    // itself.
    controller->OnButtonDown();
    // The limit on frames turns a food that never reaches the blade into a failed count instead of
    // an endless loop.
    for (int frame = 0; frame < 600 && seen < cuts; ++frame) RunFrames();
    ASSERT_EQ(seen, cuts);
  }

  Ref<MiniGameManager> game;
  Ref<BlendGameController> controller;
  std::vector<int> scores;
  std::vector<bool> finishes;
};

TEST_F(BlendGameTest, ReleasingStopsTheFoodAtOnceAndTheLidClosesAPieceLater) {
  Play();
  const float start = FoodHeight();
  RunSeconds(1);
  EXPECT_EQ(FoodHeight(), start) << "It sank without a finger";

  HoldForCuts(1);
  EXPECT_LT(FoodHeight(), start);
  RunFrames();
  EXPECT_EQ(LidState(), "Open");
  controller->OnButtonUp();
  const float released = FoodHeight();
  RunSeconds(0.15);
  EXPECT_EQ(FoodHeight(), released);
  // At 0.15 seconds after the release the lid is still open, and at 0.25 it is closing, so the
  // delay must lie between the two.
  EXPECT_EQ(LidState(), "Open");
  RunSeconds(0.1);
  EXPECT_EQ(LidState(), "Closing");
}

TEST_F(BlendGameTest, ACutWithoutAFingerBlendsButOpensNoLid) {
  Play();
  // Brings the first piece down to the blade without the controller, which separates the effects
  // of a cut from those of a finger.
  Food().GetNode().MoveBy(kDown * 0.4f);
  RunSeconds(0.4);
  // A piece's percentage is what remains of the food after its cut, not what the cut removes.
  EXPECT_FLOAT_EQ(Food().RemainingAmount(), 70);
  EXPECT_TRUE(Level().LiquidSkinMeshes[0]->GetNode().IsActive());
  EXPECT_GT(LiquidWeight(0), 0);
  EXPECT_EQ(LidState(), "Closed");
}

// One case of a cut: how much of the food it leaves, and whether the controller then moves on to
// the next food.
struct Ending {
  float percent;
  bool endsTheFood;
};

class BlendPercentTest : public BlendGameTest, public testing::WithParamInterface<Ending> {};
// The limit itself is among the cases: 1.1 keeps the food, and 1 ends it.
INSTANTIATE_TEST_SUITE_P(, BlendPercentTest,
                         testing::Values(Ending{50, false}, Ending{1.1f, false}, Ending{1, true}, Ending{0, true}));

TEST_P(BlendPercentTest, OnlyAPieceThatLeavesLessThanOnePointOneEndsTheFood) {
  Play();
  Food().Blend(GetParam().percent);
  RunSeconds(0.1);
  // Even a final cut leaves the food current at first; the change comes between 0.1 and 0.3
  // seconds after it.
  EXPECT_EQ(controller->CurrentBlendObjectIndex(), 0);
  RunSeconds(0.2);
  EXPECT_EQ(controller->CurrentBlendObjectIndex(), GetParam().endsTheFood ? 1 : 0);
  // The liquid rises with the amount blended: with 50 percent left it stands at half of its
  // target, and with 0 at the full target.
  EXPECT_NEAR(LiquidWeight(0), (100 - GetParam().percent) * LiquidTarget(0) / 100, 1e-3f);
}

TEST_F(BlendGameTest, EachPieceCutsOnceEvenWhenTheFoodGoesBackThroughIt) {
  Play();
  std::vector<float> cuts;
  Food().Blended.Connect(game, [&cuts](float percent) { cuts.push_back(percent); });
  HoldForCuts(1);
  controller->OnButtonUp();
  const float start = FoodHeight();
  // Lifts the cut piece clear of the blade and then lowers it through again, with frames after
  // each move so that physics registers both positions.
  Food().GetNode().MoveBy(kUp * 0.6f);
  RunSeconds(0.2);
  Food().GetNode().MoveBy(kDown * 0.6f);
  RunSeconds(0.2);
  // Still a single entry: the piece's second pass through the blade raised no event.
  EXPECT_THAT(cuts, ElementsAre(70));
  EXPECT_NEAR(FoodHeight(), start, 1e-4f);
  HoldForCuts(1);
  // The next piece still cuts after the detour, taking the food from 70 to 40.
  EXPECT_THAT(cuts, ElementsAre(70, 40));
}

TEST_F(BlendGameTest, TheSecondFoodsFirstCutSwitchesTheLiquidAndEffectsToItsOwn) {
  Play();
  const Layout& layout = Layouts()[0];
  // One cut for each piece of the first food, the last of which uses it up.
  HoldForCuts(static_cast<int>(layout.foods[0].percents.size()));
  // The next food takes over a little after the last cut, so this waits up to 60 frames for it.
  for (int frame = 0; frame < 60 && controller->CurrentBlendObjectIndex() == 0; ++frame) RunFrames();
  ASSERT_EQ(controller->CurrentBlendObjectIndex(), 1);
  EXPECT_FALSE(Level().BlendObjects[0]->GetNode().IsActive());
  // Between the change of food and its first cut, the new liquid stays hidden and the old
  // particles keep running.
  EXPECT_FALSE(Level().LiquidSkinMeshes[1]->GetNode().IsActive());
  EXPECT_TRUE(Level().LiquidParticles[0]->IsActive());

  HoldForCuts(1);
  EXPECT_TRUE(Level().LiquidSkinMeshes[1]->GetNode().IsActive());
  EXPECT_TRUE(Level().LiquidSkinMeshes[0]->GetNode().IsActive()) << "The first layer stays";
  // Both groups of effects switch together, and only the entry with the current food's index is
  // active.
  for (const auto* effects : {&Level().LiquidParticles, &Level().RenderParticles}) {
    EXPECT_FALSE((*effects)[0]->IsActive());
    EXPECT_TRUE((*effects)[1]->IsActive());
    EXPECT_FALSE((*effects)[2]->IsActive());
  }
  // Gives the weights time to settle, as the liquid moves to its new height over several frames.
  RunSeconds(0.3);
  EXPECT_NEAR(LiquidWeight(0), LiquidTarget(0), 1e-3f) << "The first layer is full";
  EXPECT_NEAR(LiquidWeight(1), (100 - layout.foods[1].percents[0]) * LiquidTarget(1) / 100, 1e-3f);
}

TEST_F(BlendGameTest, TheLastFoodPaysOnceAndEndsTheLevelLater) {
  Play();
  controller->OnButtonDown();
  // The finger stays down through all the foods, so the change from one to the next must not need
  // a new press.
  for (int frame = 0; frame < 1200 && scores.empty(); ++frame) RunFrames();
  ASSERT_THAT(scores, ElementsAre(180));
  EXPECT_TRUE(controller->Finished());
  EXPECT_FALSE(Level().BlendObjects.back()->GetNode().IsActive());
  // The touch area is switched off with the win, so the player can no longer press.
  EXPECT_FALSE(game->GetNode().FindInTree<Interactable>()->GetNode().IsActive());

  // A repeated finish and a late release must neither pay again nor close the lid over the
  // finishing animation.
  controller->Finish();
  controller->OnButtonUp();
  RunSeconds(1.7);
  // The payment comes at once, but the level's end is reported only between 1.7 and 1.9 seconds
  // later.
  EXPECT_THAT(finishes, IsEmpty());
  EXPECT_EQ(LidState(), "Finished") << "The lid closed after the finish";
  RunSeconds(0.2);
  EXPECT_THAT(finishes, ElementsAre(true));
  EXPECT_THAT(scores, ElementsAre(180));
}

TEST_F(BlendGameTest, TheHandShowsTheHoldAtTheStartAndAgainWheneverTheFoodWaitsForIt) {
  // A game whose letter is not listed shows no hand, so the list is set before the level is built.
  GameConfig::SetTutorialHandGames({"A"});
  Play();
  const auto handShown = [] { return Scene::Root().FindDescendant("TutorialHandOverlay")->Child(0).IsActiveInScene(); };
  RunSeconds(0.5);
  EXPECT_TRUE(handShown());

  HoldForCuts(1);
  EXPECT_FALSE(handShown()) << "Holding puts it away";
  controller->OnButtonUp();
  RunSeconds(2);
  // Two seconds of waiting are too short and 2.6 are enough; the tap below starts the same wait
  // afresh.
  EXPECT_FALSE(handShown());
  RunSeconds(0.6);
  EXPECT_TRUE(handShown()) << "A food left waiting brings it back";

  // So does a tap, which does nothing here.
  controller->OnButtonDown();
  RunFrames();
  controller->OnButtonUp();
  EXPECT_FALSE(handShown());
  RunSeconds(2.6);
  EXPECT_TRUE(handShown());

  controller->OnButtonDown();
  for (int frame = 0; frame < 1200 && scores.empty(); ++frame) RunFrames();
  controller->OnButtonUp();
  // Longer than the 2.6 seconds that brought the hand back before, so its absence here is due to
  // the win.
  RunSeconds(3);
  EXPECT_FALSE(handShown()) << "Not once the level is won";
}

/// What the player meets depends on how each level is laid out, so each one is checked as it is built.
class BlendLayoutTest : public BlendGameTest, public testing::WithParamInterface<int> {};
// Takes the number of variants from the template, so a variant added there is checked too and
// needs an entry in Layouts().
INSTANTIATE_TEST_SUITE_P(, BlendLayoutTest, testing::Range(0, Template().variants));

TEST_P(BlendLayoutTest, EachFoodHasOneFinalPieceOnTopAndOnlyTheThickBladeCanCutIt) {
  Play(GetParam());
  std::vector<const Collider*> others;
  for (const Collider* collider : game->GetNode().FindAllInTree<Collider>()) {
    // Whatever collider carries no ColliderPart is taken for a blade, and the level may have just
    // one.
    if (!collider->GetNode().Find<ColliderPart>()) others.push_back(collider);
  }
  ASSERT_EQ(others.size(), 1) << "Something besides the blade could cut a piece";
  const Bounds blade = others[0]->WorldBounds();
  const auto& foods = Layouts()[GetParam()].foods;
  ASSERT_EQ(Level().BlendObjects.size(), foods.size());

  for (const Ref<BlendObject>& food : Level().BlendObjects) {
    // Foods after the first start out inactive, so each is switched on while its pieces are found
    // and measured.
    food->GetNode().SetActive(true);
    std::vector<ColliderPart*> parts = food->GetNode().FindAllInTree<ColliderPart>();
    // Sorted from the lowest up, which is the order in which a sinking food meets the blade.
    std::ranges::sort(parts, {}, [](const ColliderPart* part) { return part->GetNode().Position().y; });
    ASSERT_GE(parts.size(), 2);
    // The same limit of 1.1 that ends a food in play. A second piece below it would end the food
    // early, and none would leave it stuck.
    EXPECT_EQ(std::ranges::count_if(parts, [](const ColliderPart* part) { return part->BlendPercent() < 1.1f; }), 1);
    EXPECT_LT(parts.back()->BlendPercent(), 1.1f);

    for (size_t i = 0; i < parts.size(); ++i) {
      const Bounds box = parts[i]->GetNode().Get<Collider>().WorldBounds();
      // The piece needs a gap above the blade, or it would be cut as soon as the level starts.
      EXPECT_GT(box.min.y, blade.max.y) << "A piece is cut before the finger goes down";
      EXPECT_TRUE(box.min.x >= blade.min.x && box.max.x <= blade.max.x && box.min.z >= blade.min.z &&
                  box.max.z <= blade.max.z)
          << "The blade misses a piece";
      // The longest frame moves a food less than the blade and a piece are thick together, so it cannot slip past.
      EXPECT_GT(blade.Size().y + box.Size().y, controller->MoveDownSpeed() * Time::kMaxDelta);
      if (i > 0) {
        // What remains must shrink with each cut, as with 70 and then 40; otherwise the liquid
        // would fall instead of rise.
        EXPECT_LT(parts[i]->BlendPercent(), parts[i - 1]->BlendPercent());
        EXPECT_GT(box.min.y, parts[i - 1]->GetNode().Get<Collider>().WorldBounds().max.y) << "Pieces touch";
      }
    }
    // Restores the starting state, in which only the first food is active, before the next one is
    // measured.
    food->GetNode().SetActive(food == Level().BlendObjects.front());
  }
}

}  // namespace
}  // namespace zestivo::blend_game
