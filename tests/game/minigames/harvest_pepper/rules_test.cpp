/*
 * Runs the harvesting game on its real layouts and checks how peppers, crates, plants and the
 * suction head act on one another. Some tests set the head's position directly, to check the rules
 * without steering; others send finger moves through the pointer router, to check the steering and
 * its bounds. A pepper is taken only if a finger is down at the moment the head comes in over it.
 * Its crate counts it right then, before it lands, and the score follows once the last crate is
 * full.
 */
#include <map>

#include "engine/core/random.h"
#include "engine/input/pointer_router.h"
#include "game/minigames/harvest_pepper/harvest_peppers_minigame_manager.h"
#include "game/minigames/harvest_pepper/levels.h"
#include "game/minigames/harvest_pepper/machine.h"
#include "game/minigames/harvest_pepper/template.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::harvest_pepper {
namespace {

using testing::ElementsAre;

constexpr Vec2 kFingerHome{540, 900};

/// The real layouts, played by moving the head straight onto peppers with a finger held down.
class HarvestPepperTest : public FrameworkTest {
 protected:
  void Play(std::string_view order) {
    Boot(Template(), order);
    // Scores are recorded only after these five seconds, so the list holds what the test itself
    // brings about and nothing from the start of the game.
    RunSeconds(5);
    Manager().Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
  }

  // This and the helpers below look their objects up again at each call, so after FinishLevel they
  // find those of the level then running.
  static MiniGameManager& Manager() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static Node& Root() { return Manager().GetNode(); }
  static HarvestVacuumController& Vacuum() { return *Root().FindInTree<HarvestVacuumController>(); }
  static HarvestLevelManager& Level() { return *Root().FindInTree<HarvestLevelManager>(); }
  static std::vector<HarvestPepperBehaviour*> Peppers(PepperType type) {
    std::vector<HarvestPepperBehaviour*> peppers;
    for (HarvestPepperBehaviour* pepper : Root().FindAllInTree<HarvestPepperBehaviour>()) {
      if (pepper->PepperType == type) peppers.push_back(pepper);
    }
    return peppers;
  }
  // A missing colour throws and so fails the test, which lets callers use the result without
  // checking it.
  static HarvestCrateBehaviour& CrateOf(PepperType type) {
    for (const HarvestCrate& crate : Level().Crates()) {
      if (crate.PepperType == type) return *crate.HarvestCrateBehaviour;
    }
    throw std::out_of_range("no crate of that colour");
  }

  void Press() {
    PointerRouter::Press(0, kFingerHome);
    RunFrames();
  }
  /// Teleports the head into the pepper, from somewhere well clear of it.
  void Touch(const HarvestPepperBehaviour& pepper) {
    // Suction takes a pepper only on entry, so the head first goes clear for two frames to end any
    // overlap. Without this, touching a pepper that is already under the head would do nothing.
    Vacuum().GetNode().SetPosition({0, kHeadHeight, -1.5f});
    RunFrames(2);
    Vacuum().GetNode().SetPosition({pepper.GetNode().Position().x, kHeadHeight, pepper.GetNode().Position().z});
    RunFrames(2);
  }

  std::vector<int> scores;
};

TEST_F(HarvestPepperTest, ACrateIsFullOnceItsLastPepperIsCountedAndTheLevelEndsWhenTheLastIsSucked) {
  Play("Ra");
  const auto reds = Peppers(PepperType::Red);
  const auto greens = Peppers(PepperType::Green);
  // With only one pepper of a colour, the checks that the crate is not yet full would say nothing
  // about the peppers in between.
  ASSERT_GE(reds.size(), 2u);
  ASSERT_GE(greens.size(), 2u);
  int redFull = 0;
  CrateOf(PepperType::Red).OnCrateFulled.Connect([&] { ++redFull; });

  Press();
  for (size_t i = 0; i < reds.size(); ++i) {
    // Checked before each touch, so a signal that comes ahead of the last pepper fails with the
    // index at which it was seen.
    EXPECT_EQ(redFull, 0) << i;
    Touch(*reds[i]);
    EXPECT_TRUE(reds[i]->IsOnCrate);
  }
  EXPECT_EQ(redFull, 1);
  EXPECT_EQ(Level().FilledCrates(), 1);

  for (HarvestPepperBehaviour* green : greens) {
    EXPECT_THAT(scores, ElementsAre());
    Touch(*green);
  }
  // Counted as it goes into the hose, long before it lands.
  EXPECT_THAT(scores, ElementsAre(HarvestPeppersMinigameManager::kPoints));
  EXPECT_EQ(Level().FilledCrates(), 2);

  // Gives the peppers time to land. The totals and the signal count must stay as they are, since a
  // landing must not count again what was counted at suction.
  RunSeconds(1);
  EXPECT_EQ(CrateOf(PepperType::Green).TotalPeppersInCrate(), std::ssize(greens));
  EXPECT_EQ(CrateOf(PepperType::Red).TotalPeppersInCrate(), std::ssize(reds));
  EXPECT_EQ(redFull, 1);
}

TEST_F(HarvestPepperTest, APepperWithoutACrateOfItsColourTakesNoPart) {
  Play("Ra");
  Node& level = Root().AddChild("Handmade");
  auto& crate = level.AddChild("Crate").Add<HarvestCrateBehaviour>({.pipe = level.Add<Animator>()});
  // The bodies are kinematic, so gravity leaves these peppers where they were put.
  const auto pepper = [&level](PepperType type) {
    Node& node = level.AddChild("Pepper");
    return Ref<HarvestPepperBehaviour>(
        node.Add<HarvestPepperBehaviour>({.rigidbody = node.Add<RigidBody>({.kinematic = true}), .pepperType = type}));
  };
  const std::vector<Ref<HarvestPepperBehaviour>> peppers{pepper(PepperType::Red), pepper(PepperType::Purple), nullptr,
                                                         pepper(PepperType::Red)};
  auto& manager = level.Add<HarvestLevelManager>(
      {.harvestCrates = {{PepperType::Red, level, crate}}, .pepperBehaviours = peppers, .plants = {}});
  manager.Initialize();

  // Of the four entries, the purple one has no crate and one is null, which leaves the two reds at
  // indices 0 and 3.
  EXPECT_EQ(crate.PepperCountToCollect, 2);
  EXPECT_FALSE(peppers[1]->GetNode().IsActive());
  for (const int i : {0, 3}) {
    EXPECT_EQ(peppers[i]->ParentCrate(), &crate);
    EXPECT_EQ(peppers[i]->FallPoint(), &level);
  }
}

TEST_F(HarvestPepperTest, OnlyARunningVacuumTakesAPepperAndOnlyAsItComesIn) {
  Play("Ra");
  HarvestPepperBehaviour& pepper = *Peppers(PepperType::Red).front();
  Touch(pepper);
  EXPECT_FALSE(pepper.IsVacuumed) << "the finger is up";

  // It was under the head when the finger went down.
  Press();
  RunFrames(3);
  EXPECT_FALSE(pepper.IsVacuumed);
  // Until now the head has rested on the pepper, so no entry took place while the suction ran.
  // This touch leaves and comes back, and that entry takes the pepper.
  Touch(pepper);
  EXPECT_TRUE(pepper.IsVacuumed);
  EXPECT_EQ(CrateOf(PepperType::Red).TotalPeppersInCrate(), 1);
}

TEST_F(HarvestPepperTest, APlantBendsWhileTheRunningVacuumIsNearAndStraightensWhenItLeaves) {
  Play("Ra");
  HarvestPepperBehaviour& pepper = *Peppers(PepperType::Green).front();
  // The animator sits two levels above the pepper, so this lookup depends on how the template
  // nests its nodes.
  const Animator& plant = pepper.GetNode().Parent()->Parent()->Get<Animator>();
  const auto bend = [&plant] { return std::pair(plant.GetFloat("Speed"), plant.GetBool("Bending")); };

  Touch(pepper);
  EXPECT_EQ(bend(), std::pair(0.0f, false)) << "the finger is up";
  Press();
  Touch(pepper);
  EXPECT_EQ(bend(), std::pair(1.0f, true));
  Vacuum().GetNode().SetPosition({0, kHeadHeight, -1.5f});
  RunFrames(2);
  // The speed goes to -1 and not to the 0 it had at first, so a plant that has bent differs from
  // one that never did.
  EXPECT_EQ(bend(), std::pair(-1.0f, false));
}

TEST_F(HarvestPepperTest, APepperThatFallsCountsOnceWhicheverWayItCameDown) {
  Play("Ra");
  const auto reds = Peppers(PepperType::Red);
  HarvestCrateBehaviour& crate = CrateOf(PepperType::Red);

  // Fallen from its plant before the vacuum came.
  reds[0]->GetNode().SetPosition({-9, 0.3f, -6});
  // No finger is down here: the fall alone must count the pepper and hide it.
  RunSeconds(0.3);
  EXPECT_EQ(crate.TotalPeppersInCrate(), 1);
  EXPECT_FALSE(reds[0]->GetNode().IsActiveInScene());

  // Sucked up, then dropped beside its crate.
  Press();
  Touch(*reds[1]);
  EXPECT_EQ(crate.TotalPeppersInCrate(), 2);
  RunSeconds(0.6);
  reds[1]->GetNode().SetPosition({-9, 0.3f, -6});
  RunSeconds(1);
  // This pepper was counted at suction, so its fall adds nothing. It also stays visible, unlike
  // the first one, which was counted by falling.
  EXPECT_EQ(crate.TotalPeppersInCrate(), 2);
  EXPECT_TRUE(reds[1]->GetNode().IsActiveInScene());
}

TEST_F(HarvestPepperTest, TheHeadStaysWithinItsBoundsWhicheverWayRoundTheyAre) {
  Play("Ra");
  HarvestVacuumController& vacuum = Vacuum();
  Node& head = vacuum.GetNode();
  struct Case {
    float minZ, maxZ;
    std::vector<float> allowed;  ///< Empty: anything within [-2, 2].
  };
  // With bounds of 2 and -2 the head moves freely between them. With -2 and 2 it can rest only on
  // one or the other, so z is 2 or -2 after each frame and never the 0 it began at.
  for (const Case& bounds : {Case{2, -2, {}}, Case{-2, 2, {-2, 2}}}) {
    vacuum.MinZ = bounds.minZ;
    vacuum.MaxZ = bounds.maxZ;
    head.SetLocalPosition({0, 0, 0});
    PointerRouter::Press(0, kFingerHome);
    RunFrames();
    // Seeded inside the loop, so both cases get the same finger path. Steps of up to 400 along the
    // screen are meant to drive the head against its bounds.
    RandomStream random(7);
    Vec2 finger = kFingerHome;
    for (int i = 0; i < 60; ++i) {
      finger = glm::clamp(finger + Vec2(random.Range(-60, 60), random.Range(-400, 400)), Vec2(100), Vec2(980, 1800));
      PointerRouter::Move(0, finger);
      RunFrames();
      const float z = head.LocalPosition().z;
      EXPECT_GE(z, -2.0001f) << bounds.minZ;
      EXPECT_LE(z, 2.0001f) << bounds.minZ;
      if (!bounds.allowed.empty()) {
        EXPECT_NEAR(std::abs(z), 2, 0.0001f);
      }
    }
    PointerRouter::Release(0, finger);
    RunFrames();
  }
}

TEST_F(HarvestPepperTest, EveryLayoutCanBeFinished) {
  Play("Ra Rb");
  // The order given to Play must match that of Layouts(), because each layout is compared with
  // whichever level is running.
  for (const Layout& layout : Layouts()) {
    // Each colour has one crate, and each crate has its peppers and no more.
    std::map<PepperType, int> peppers;
    for (const Plant& plant : layout.plants) {
      for (const PepperType type : plant.peppers) ++peppers[type];
    }
    // Equal numbers alone could hide one colour with two crates and another with none. CrateOf
    // throws for a colour without a crate, so the two checks together prove one crate for each
    // colour.
    ASSERT_EQ(Level().Crates().size(), peppers.size());
    for (const auto& [type, count] : peppers) EXPECT_EQ(CrateOf(type).PepperCountToCollect, count);

    // Within reach of the head, whose bounds are given lower bound first.
    const HarvestVacuumController& vacuum = Vacuum();
    EXPECT_GT(vacuum.MinZ, vacuum.MaxZ);
    for (const HarvestPepperBehaviour* pepper : Root().FindAllInTree<HarvestPepperBehaviour>()) {
      const Vec3 place = pepper->GetNode().Position();
      // A pepper may lie up to half a reach radius beyond the sideways and far limits, but must be
      // more than a full radius inside the near one.
      EXPECT_LE(std::abs(place.x), kReachX + kReachRadius / 2);
      EXPECT_GT(place.z, kNearestY + kReachRadius);
      EXPECT_LT(place.z, kFarthestY + kReachRadius / 2);
      EXPECT_GT(place.y, kHeadHeight - kReachBelow);
      EXPECT_LT(place.y, kHeadHeight);
    }
    FinishLevel();
    RunSeconds(1);
  }
}

/// The restart button is hidden, so a player who lets go at any moment must still be able to finish.
TEST_F(HarvestPepperTest, SweepsThatLetGoAtRandomStillHarvestEverything) {
  Play("Rb");
  RandomStream random(3);
  const float step = Vacuum().StepSize();
  Vec2 finger = kFingerHome;
  bool down = false;
  // A winding path from the far row at 11 to the near one at 2.5, each row crossed in the opposite
  // direction to the one before.
  const std::vector<Vec2> rows{{-6, 11}, {6, 11}, {6, 8}, {-6, 8}, {-6, 5}, {6, 5}, {6, 2.5f}, {-6, 2.5f}};
  for (int sweep = 0; sweep < 6 && scores.empty(); ++sweep) {
    for (const Vec2& aim : rows) {
      // Caps the time spent on a point, which cannot be reached while the finger stays up. The
      // whole test takes at most 6 * 8 * 90 = 4320 frames.
      for (int frame = 0; frame < 90 && scores.empty(); ++frame) {
        // A chance of 3 percent per frame switches the finger about once in 33 frames. A press
        // starts again from the home point, so whatever was added to the finger while it was up is
        // dropped.
        if (random.Range(0.0f, 1.0f) < 0.03f) {
          down ? PointerRouter::Release(0, finger) : PointerRouter::Press(0, finger = kFingerHome);
          down = !down;
        }
        const Vec3 head = Vacuum().GetNode().Position();
        // Taken from where the head really is, so time lost with the finger up needs no
        // correction. Dividing by the step gives finger travel, held to 25 per frame: a way of 100
        // takes about four frames.
        const Vec2 way = aim - Vec2(head.x, head.z);
        if (glm::length(way) < 0.2f) break;
        const Vec2 move = way / step;
        finger += glm::length(move) > 25 ? glm::normalize(move) * 25.0f : move;
        if (down) PointerRouter::Move(0, finger);
        RunFrames();
      }
    }
  }
  EXPECT_THAT(scores, ElementsAre(HarvestPeppersMinigameManager::kPoints));
}

}  // namespace
}  // namespace zestivo::harvest_pepper
