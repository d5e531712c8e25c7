/*
 * Builds the layouts without the framework around them and checks them both as data and in motion.
 * Build creates the scene, starts the controller on a layout and returns its level, so it comes
 * before Drag or any look at the controller. The parametrised tests run once for each layout and
 * cover the cart's tuning, the timing of the pours, where the items land and how the catcher
 * reacts to them. The two plain tests cover the wrapping of the level index and steering by drag.
 */
#include "game/minigames/collect_falling_objects/levels.h"
#include "engine/core/screen.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/colliders.h"
#include "game/framework/progress/game_data.h"
#include "game/minigames/collect_falling_objects/collect_falling_objects_controller.h"
#include "game/minigames/collect_falling_objects/level_anim_event.h"
#include "game/minigames/collect_falling_objects/orchard.h"
#include "game/minigames/collect_falling_objects/particle_trigger.h"
#include "game/minigames/collect_falling_objects/template.h"
#include "tests/support/engine_test.h"

namespace zestivo::collect_falling_objects {
namespace {

/// A layout as the game builds it, without the framework around it.
class CollectFallingObjectsBuildTest : public EngineTest {
 protected:
  CollectFallingObjectsBuildTest() { GameData::Vibration.Set(false); }

  const CollectFallingObjectsLevel& Build(int levelIndex) {
    // Inactive while the tree is put together, then switched on once it is whole; Init needs the
    // controller found in it.
    Node& root = Scene::AddNode("Game", {.active = false});
    Template().build(root);
    controller = root.FindInTree<CollectFallingObjectsController>();
    root.SetActive(true);
    controller->Init(levelIndex);
    RunFrames();
    return *controller->CurrentLevel();
  }

  /// Drags a finger sideways by that many units of the screen, a little at a time.
  void Drag(float across) {
    const Vec2 from = Screen::Size() * Vec2(0.5f, 0.3f);
    PointerRouter::Press(0, from);
    RunFrames();
    // Ten equal moves with a frame after each, so the drag arrives as a series of small changes:
    // 50 units come as 5 at a time.
    for (int step = 1; step <= 10; ++step) {
      PointerRouter::Move(0, from + Vec2(across * static_cast<float>(step) / 10, 0));
      RunFrames();
    }
    PointerRouter::Release(0, from + Vec2(across, 0));
    RunFrames();
  }

  CollectFallingObjectsController* controller = nullptr;
};

class CollectFallingObjectsLevelsTest : public CollectFallingObjectsBuildTest, public testing::WithParamInterface<int> {
 protected:
  const Layout& layout = Layouts().at(GetParam());
};

TEST_P(CollectFallingObjectsLevelsTest, TheCartSteersAsTunedAndItsTargetSharesItsParent) {
  const CollectFallingObjectCharacter& character = Build(GetParam()).Character();
  const auto& tuning = character.Tuning();
  EXPECT_FLOAT_EQ(tuning.targetStepSize, 0.03f);
  EXPECT_FLOAT_EQ(tuning.xClampMin, -4);
  EXPECT_FLOAT_EQ(tuning.xClampMax, 4);
  EXPECT_FLOAT_EQ(tuning.lerpMultiplier, 15);
  // With the same parent, the local x of the target and that of the model are on one scale and can
  // be compared directly.
  EXPECT_EQ(character.Target().Parent(), character.Model().Parent());
  EXPECT_EQ(character.Target().LocalPosition(), character.Model().LocalPosition());
  EXPECT_GE(layout.startX, tuning.xClampMin);
  EXPECT_LE(layout.startX, tuning.xClampMax);
}

TEST_P(CollectFallingObjectsLevelsTest, ABasketFinishesEachPourBeforeItTipsForTheNext) {
  for (size_t i = 0; i < layout.pours.size(); ++i) {
    const Pour& pour = layout.pours[i];
    ASSERT_LT(pour.basket, static_cast<int>(layout.baskets.size()));
    // The basket starts to tip kTipSeconds before it pours, and that must not fall before the clip
    // begins.
    EXPECT_GE(pour.time, kTipSeconds);
    // Compares each pour with the later ones of the same basket, so a basket's pours must be
    // listed in order of time. Pours from different baskets may overlap.
    for (size_t j = i + 1; j < layout.pours.size(); ++j) {
      if (layout.pours[j].basket != pour.basket) continue;
      // When the basket is upright again: the pour has ended, the hold is over and it has settled.
      // The next tip may start at that very moment, which is why the check below allows a tiny
      // rounding error.
      const float settled = EndOf(pour) + kHoldSeconds + kSettleSeconds;
      EXPECT_GE(layout.pours[j].time - kTipSeconds, settled - 1e-4f) << "pours " << i << " and " << j;
    }
  }
}

TEST_P(CollectFallingObjectsLevelsTest, EverythingLandsWithinReachBeforeTheClipEnds_WhichEndsOnce) {
  const CollectFallingObjectsLevel& level = Build(GetParam());
  int ends = 0;
  int fallen = 0;
  level.LevelAnimator().EventReached.Connect([&](const std::string& key) {
    if (key == LevelAnimEvent::kFinishEvent) ++ends;
  });
  const std::vector<ParticleEmitter*> streams = level.GetNode().FindAllInTree<ParticleEmitter>();
  std::vector<ParticleEmitter*> falling;
  for (ParticleEmitter* emitter : streams) {
    // Emitters without FallingItems are not part of the count.
    if (!emitter->GetNode().Find<FallingItems>()) continue;
    falling.push_back(emitter);
    // Within reach of a cart that stands at either clamp.
    emitter->Collided.Connect([&](Collider&, Vec3 point) {
      ++fallen;
      // A cart at a clamp stands at 4 or -4 and catches a little beyond it; 0.7 of the catch
      // radius keeps a margin from the very edge.
      EXPECT_LT(std::abs(point.x), 4 + kCatchRadius * 0.7f);
    });
  }
  // Pulled by hand, so that the waits below count from here.
  level.LevelAnimator().SetTrigger(level.LevelAnimatorKey());
  // A tenth of a second before the end nothing may still be in the air, as the end of the clip
  // must not cut off a falling item.
  RunSeconds(LengthOf(layout) - 0.1f);
  EXPECT_EQ(ends, 0);
  for (const ParticleEmitter* emitter : falling) EXPECT_TRUE(emitter->Particles().empty());
  // Runs well past the end, so that a second finish event would be counted.
  RunSeconds(3);
  EXPECT_EQ(ends, 1);

  int items = 0;
  for (const Pour& pour : layout.pours) items += static_cast<int>(pour.items.size());
  // An item that never lands makes the count too small, and one that collides twice makes it too
  // large.
  EXPECT_EQ(fallen, items);
}

TEST_P(CollectFallingObjectsLevelsTest, PeppersThatStrikeTheCatcherAreEaten_AndTheRestSpatOut) {
  const CollectFallingObjectsLevel& level = Build(GetParam());
  CollectFallingObjectCharacter& character = level.Character();
  std::vector<std::string> cues;
  character.Animator().StateEntered.Connect([&](const std::string& state) { cues.push_back(state); });
  auto& catcher = *character.Model().FindDescendant("Catch")->Find<Collider>();
  for (ParticleEmitter* emitter : level.GetNode().FindAllInTree<ParticleEmitter>()) {
    const FallingItems* items = emitter->GetNode().Find<FallingItems>();
    if (!items) continue;
    cues.clear();
    // Raises the collision by hand, so each kind is tested without waiting for an item to fall on
    // the cart.
    emitter->Collided.Raise(catcher, catcher.GetNode().Position());
    RunFrames();
    EXPECT_EQ(cues, std::vector<std::string>{IsGood(items->Kind()) ? "Eat" : "Puke"});
    // Lets the reaction play out; states entered meanwhile are cleared before the next emitter is
    // tried.
    RunSeconds(1.5);
  }
}

TEST_F(CollectFallingObjectsBuildTest, TheLevelIndexWrapsRoundTheLayouts) {
  // The layouts have one, two and three baskets.
  const int count = static_cast<int>(Layouts().size());
  // With three layouts this is index 4, which wraps to 1, the one with two baskets.
  const CollectFallingObjectsLevel& level = Build(count + 1);
  int baskets = 0;
  for (int i = 0; i < level.GetNode().ChildCount(); ++i) baskets += level.GetNode().Child(i).Name() == "Basket";
  EXPECT_EQ(baskets, static_cast<int>(Layouts()[1].baskets.size()));
}

TEST_F(CollectFallingObjectsBuildTest, DragsInTheFirstSecondMoveNothing_ThenTheCartChasesTheTargetWithinItsClamps) {
  const CollectFallingObjectsLevel& level = Build(1);
  const CollectFallingObjectCharacter& character = level.Character();
  const auto targetX = [&] { return character.Target().LocalPosition().x; };
  const auto modelX = [&] { return character.Model().LocalPosition().x; };
  const float start = modelX();
  EXPECT_FLOAT_EQ(targetX(), start);
  // This drag falls within the start delay, so neither the target nor the model may move.
  Drag(60);
  EXPECT_FLOAT_EQ(targetX(), start);
  EXPECT_FLOAT_EQ(modelX(), start);
  EXPECT_FALSE(level.LevelAnimator().IsInState("Falling"));

  RunSeconds(CollectFallingObjectsController::kStartDelay);
  EXPECT_TRUE(level.LevelAnimator().IsInState("Falling"));
  // 0.03 of a unit for each unit of drag, up to 4 either way.
  Drag(-50);
  // -50 units at 0.03 each move the target by -1.5.
  EXPECT_NEAR(targetX(), start - 1.5f, 1e-3f);
  Drag(1000);
  // 1000 units would move it by 30, so it stops at the clamp.
  EXPECT_FLOAT_EQ(targetX(), 4);
  // The model trails behind the target, so it is still short of the clamp when the finger lifts
  // and gets there within the next half second.
  EXPECT_LT(modelX(), 4);
  RunSeconds(0.5);
  EXPECT_NEAR(modelX(), 4, 0.01f);
}

// Range leaves out its end, so the parameters are exactly the valid indices, and a layout added to
// the list is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Layouts, CollectFallingObjectsLevelsTest,
                         testing::Range(0, static_cast<int>(Layouts().size())));

}  // namespace
}  // namespace zestivo::collect_falling_objects
