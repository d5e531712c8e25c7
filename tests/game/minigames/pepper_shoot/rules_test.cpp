/*
 * Boots the duck-shooting stand and plays it through the cannon's click, drag and release calls,
 * checking aim, cooldown, scoring, bag flight, the supply of ducks and the head they wear. Each
 * test has to boot the stand first, because the static accessors dereference the current manager.
 * They look it up afresh on each call, so they go on working after a level change. Rules about
 * counting and paying are tested by calling HitDuck directly, without a bag, while the row test
 * computes the drag for a real shot from the cannon's geometry.
 */
#include "engine/core/screen.h"
#include "engine/physics/colliders.h"
#include "game/minigames/pepper_shoot/duck_shoot_mini_game_manager.h"
#include "game/minigames/pepper_shoot/layers.h"
#include "game/minigames/pepper_shoot/stand.h"
#include "game/minigames/pepper_shoot/template.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::pepper_shoot {
namespace {

using testing::ElementsAre;
using Cannon = DuckCannonController;

/// The drag that turns the cannon by a degree.
constexpr float kPerDegree = 6 * Screen::kDpi / Cannon::kDistanceToAngleFactor;

/// The real stand, played through the cannon's own operations.
class PepperShootTest : public FrameworkTest {
 protected:
  void Play(std::string_view order = "Sa") {
    Boot(Template(), order);
    // Instance is tested first because the condition also runs in frames before the manager
    // exists, when GamePlay() would be called through a null pointer.
    RunUntil([] {
      return DuckShootMiniGameManager::Instance &&
             DuckShootMiniGameManager::Instance->GamePlay().Cannon().IsFireEnabled();
    });
  }

  static DuckShootMiniGameManager& Manager() { return *DuckShootMiniGameManager::Instance; }
  static DuckShootGamePlay& Round() { return Manager().GamePlay(); }
  static Cannon& TheCannon() { return Round().Cannon(); }
  static IndicatorTargetController& Crosshair() { return *Manager().GetNode().FindInTree<IndicatorTargetController>(); }
  static std::string Count() { return Manager().GetNode().FindDescendant("Count")->Get<Label>().Text(); }

  // Returns the first duck in the spawner's list that matches. Throwing when there is none makes
  // the test fail here instead of handing out a reference to nothing.
  static DuckBehaviour& DuckOf(bool bonus) {
    for (const Ref<DuckBehaviour>& duck : Round().Spawner().Ducks()) {
      if (duck->IsBonusDuck() == bonus) return *duck;
    }
    throw std::logic_error("no such duck");
  }

  /// Drags from the middle of the screen by that much, lets the cannon turn, and lets go.
  void Shoot(Vec2 drag) {
    const Vec3 from{540, 900, 0};
    TheCannon().OnClick(from);
    TheCannon().OnDrag(from + Vec3(drag, 0));
    RunFrames();
    TheCannon().OnRelease(from + Vec3(drag, 0));
  }

  /// The drag that turns the cannon from where it was left until the crosshair's point lies over the target.
  static Vec2 DragToward(Vec3 target) {
    const Node& turning = TheCannon().GetNode();
    const Node& pitching = *turning.FindDescendant("Barrel");
    const Vec3 pivot = pitching.Position();
    // The aim point hangs under the barrel, so its distance from the pivot stays the same while
    // the cannon turns. It is the radius of the sphere on which the crosshair's point moves.
    const float reach = glm::length(pitching.FindDescendant("Aim")->Position() - pivot);
    const float pitch = std::asin((target.y - pivot.y) / reach);
    // Pitch has to be known first, because raising the barrel shortens the sideways radius to
    // reach times cos(pitch). With a reach of 10 and a target 5 above and 5 beside the pivot,
    // pitch is 30 degrees and yaw is asin(5 / 8.66), about 35.3. A target farther off than the
    // reach in x or y would give NaN.
    const float yaw = std::asin((target.x - pivot.x) / (reach * std::cos(pitch)));
    // Angles read back from a node can come as 320 where the cannon means -40. DeltaAngle makes
    // them signed, so that the subtraction below gives the short way round.
    const Vec2 now{DeltaAngle(0, turning.LocalEuler().y), DeltaAngle(0, pitching.LocalEuler().x)};
    return (Vec2(Degrees(yaw), Degrees(pitch)) - now) * kPerDegree;
  }

  /// Holds a duck in place while the crosshair settles over it, shoots, and waits for the bag to land.
  bool ShootStillDuck(DuckBehaviour& duck, Vec3 place) {
    // The row test switches the ducks off beforehand, so the one to be shot is switched on again
    // before it is spawned.
    duck.GetNode().SetActive(true);
    duck.SpawnDuck(place);
    const Vec3 middle = place + kUp * 1.5f;
    TheCannon().OnClick({540, 900, 0});
    const Vec2 drag = DragToward(middle);
    TheCannon().OnDrag(Vec3(540, 900, 0) + Vec3(drag, 0));
    bool wasGreen = false;
    // About 18 frames at 30 a second. Each frame overwrites wasGreen, so only the last one before
    // the release counts: a crosshair that found the duck and lost it again fails.
    for (int frame = 0; frame * frameSeconds < 0.6; ++frame) {
      duck.GetNode().SetPosition(place);
      RunFrames();
      wasGreen = Crosshair().DuckOnTarget() == &duck;
    }
    TheCannon().OnRelease(Vec3(540, 900, 0) + Vec3(drag, 0));
    // Ends at the hit, or after a second without one, so a miss returns false instead of hanging
    // the test.
    for (int frame = 0; frame * frameSeconds < 1 && !duck.IsHit(); ++frame) {
      duck.GetNode().SetPosition(place);
      RunFrames();
    }
    return wasGreen && duck.IsHit();
  }
};

TEST_F(PepperShootTest, EveryRowCanBeAimedAtAndHitAcrossTheStand) {
  frameSeconds = 1.0 / 30;  // A bag covers a whole unit between two frames.
  Play();
  for (const Lane& lane : kLanes) {
    // Each row in a level of its own, before the goal stops the cannon. Only the duck under test swims.
    const float scale = Manager().GetNode().FindDescendant("Set")->LocalScale().x;
    // Spawning stops before the ducks are switched off, so that no new one is sent into the line
    // of fire.
    Round().Spawner().StopSpawning();
    const auto ducks = Round().Spawner().Ducks();
    for (const Ref<DuckBehaviour>& duck : ducks) duck->GetNode().SetActive(false);
    for (int i = 0; i < 3; ++i) {
      const float x = 3.4f * static_cast<float>(i - 1);
      // The lanes are given in the units of the set, so the place is scaled to match the stand.
      // The columns are at x -3.4, 0 and 3.4 before scaling.
      const Vec3 place = Vec3(x, lane.y, lane.z) * scale;
      EXPECT_TRUE(ShootStillDuck(*ducks[i], place)) << "row at " << lane.y << ", x " << x;
      // A degree must be left before the clamp, so a row that is reached only at the very limit of
      // the cannon's turn fails.
      EXPECT_LE(std::abs(TheCannon().TargetYaw()), Cannon::kClampValueXMax - 1);
      EXPECT_LT(TheCannon().TargetPitch(), Cannon::kClampValueYMax - 1);
      // Longer than the cooldown, so the next release can fire.
      RunSeconds(0.4);
    }
    FinishLevel();
    RunUntil([] { return TheCannon().IsFireEnabled(); });
  }
}

TEST_F(PepperShootTest, ABonusDuckWinsAtOnceAndALateHitPaysNothingMore) {
  Play();
  std::vector<int> scores;
  std::vector<bool> finishes;
  Manager().Scored.Connect([&](int points, FeedbackType) { scores.push_back(points); });
  Manager().Finished.Connect([&](bool won, const Table&) { finishes.push_back(won); });
  int fired = 0;
  TheCannon().Fired.Connect([&](WaterBagBehaviour&) { ++fired; });

  // A bonus duck counts as five, so this single hit takes the count from 0 to the goal.
  DuckOf(true).HitDuck();
  EXPECT_EQ(Count(), "5/5");
  EXPECT_THAT(scores, ElementsAre(180));
  // The cooldown had long run out, and still no bag leaves the cannon.
  EXPECT_FALSE(TheCannon().IsFireEnabled());
  Shoot({100, 100});
  // Half a second separates the two tries, so the cooldown cannot be what holds back the second
  // one.
  RunSeconds(0.5);
  Shoot({-100, 100});
  EXPECT_EQ(fired, 0);

  // What a bag that was already in the air does when it lands.
  DuckOf(false).HitDuck();
  EXPECT_EQ(Count(), "6/5");
  // Leaves time for the finish to be reported, and for a wrong second payment or finish to show
  // up.
  RunSeconds(2);
  EXPECT_THAT(scores, ElementsAre(180));
  EXPECT_THAT(finishes, ElementsAre(true));
}

TEST_F(PepperShootTest, FiveDucksWinAndABonusAfterFourShowsNine) {
  Play();
  const auto ducks = Round().Spawner().Ducks();
  for (int i = 0; i < 4; ++i) ducks[i]->HitDuck();
  // A duck that has been hit does not count again: the count stays at 4.
  ducks[0]->HitDuck();
  EXPECT_EQ(Count(), "4/5");
  EXPECT_FALSE(Round().IsGoalReached());
  DuckOf(true).HitDuck();
  EXPECT_EQ(Count(), "9/5");
  EXPECT_TRUE(Round().IsGoalReached());
  RunSeconds(0.6);
  // The count of 9 out of 5 would be a fill of 1.8, but the bar stops at 1.
  EXPECT_FLOAT_EQ(Manager().GetNode().FindDescendant("Progress")->Get<Image>().FillAmount(), 1);
}

TEST_F(PepperShootTest, TheCannonTurnsFromWhereItWasLeftWithinItsAngles) {
  Play();
  struct Case {
    Vec2 drag;
    float yaw, pitch;
  };
  // The cases run in order on one cannon, each from the angles the last one left. Yaw goes to -10,
  // then by another -5 to -15 while pitch keeps its 20. The two long drags run into the limits: 40
  // and 35 on one side, -40 and 0 on the other.
  const Case cases[] = {
      {{-10 * kPerDegree, 20 * kPerDegree}, -10, 20},
      // Read back as 350, the last angle counts as -10.
      {{-5 * kPerDegree, 0}, -15, 20},
      {{2000, 2000}, 40, 35},
      {{-4000, -4000}, -40, 0},
  };
  for (const Case& c : cases) {
    RunSeconds(0.4);
    Shoot(c.drag);
    RunFrames();
    EXPECT_NEAR(TheCannon().TargetYaw(), c.yaw, 0.01f);
    EXPECT_NEAR(TheCannon().TargetPitch(), c.pitch, 0.01f);
  }
  EXPECT_NEAR(TheCannon().GetNode().LocalEuler().y, 320, 0.01f);
}

TEST_F(PepperShootTest, AReleaseWithinTheCooldownFiresNothing) {
  Play();
  int fired = 0;
  TheCannon().Fired.Connect([&](WaterBagBehaviour&) { ++fired; });
  Shoot({0, 100});
  RunSeconds(0.2);
  Shoot({0, 100});
  EXPECT_EQ(fired, 1);
  // Now about 0.35 seconds have passed since the first shot, but only 0.15 since the refused one.
  // The third release fires, so a refused release does not start the cooldown again.
  RunSeconds(0.15);
  Shoot({0, 100});
  EXPECT_EQ(fired, 2);
}

TEST_F(PepperShootTest, ABagFliesOnThroughOtherThingsAndIsPutAwayLater) {
  Play();
  Node& bagNode = *Manager().GetNode().FindDescendant("WaterBag");
  auto& bag = bagNode.Get<WaterBagBehaviour>();
  // The box reaches from y -28 to -32, right across the path of a bag that falls from -25.
  Scene::AddNode("Flag", {.position = {0, -30, 0}}).Add<BoxCollider>({.size = {4, 4, 4}, .trigger = true});
  bagNode.SetPosition({0, -25, 0});
  bagNode.SetActive(true);
  bag.Fire(kDown);
  RunSeconds(1);
  EXPECT_TRUE(bag.IsMoving());
  // Below -50 after a second means that the bag kept its speed of more than 25 units a second
  // through the box.
  EXPECT_LT(bagNode.Position().y, -50);
  RunSeconds(2.2);
  EXPECT_FALSE(bagNode.IsActive());
}

TEST_F(PepperShootTest, LeftAloneTheStandKeepsSendingDucksAndCountsWhatGetsAway) {
  frameSeconds = 1.0 / 30;
  Play();
  RunSeconds(90);
  // More than one duck in three seconds has to get away over the 90 seconds. Misses leave the
  // shown count at 0.
  EXPECT_GT(Round().Misses(), 30);
  EXPECT_EQ(Count(), "0/5");
  const auto swimming = std::ranges::count_if(Round().Spawner().Ducks(), [](const Ref<DuckBehaviour>& duck) {
    return duck->GetNode().IsActive() && duck->IsMoving() && duck->GetNode().Position().x > DuckBehaviour::kGoneX;
  });
  // Ducks must still be on their way at the end, so the supply has not dried up after the first
  // ones left.
  EXPECT_GE(swimming, 2);
  EXPECT_TRUE(TheCannon().IsFireEnabled());
}

TEST_F(PepperShootTest, TheSecondHeadIsWornOnceItIsOwnedInAnyWay) {
  // Gathers the names in a set, so a single expected name means that all the ducks wear that head.
  const auto heads = [] {
    std::vector<std::string> names;
    for (const Ref<DuckBehaviour>& duck : Round().Spawner().Ducks()) names.push_back(duck->Head()->Name());
    return std::set<std::string>(names.begin(), names.end());
  };
  Boot(Template(), "1Sa 1Sa 1Sa");
  RunUntil([] { return DuckShootMiniGameManager::Instance && Manager().IsRewardedScreenActive; });
  RunSeconds(5);
  DeclineOffer();
  RunUntil([] { return !Manager().IsRewardedScreenActive; });
  RunFrames(2);
  EXPECT_EQ(Manager().HeadIndex(), 0);
  EXPECT_THAT(heads(), ElementsAre("Red Quacker"));

  // Won on the wheel, the head is stored as selected: it is worn, and not offered again.
  GameManager::RewardedObjectManager().Select(MiniGameTypes::PepperShoot, DuckShootMiniGameManager::kOfferedItem);
  FinishLevel();
  RunFrames(2);
  EXPECT_FALSE(Manager().IsRewardedScreenActive);
  EXPECT_THAT(heads(), ElementsAre("Cool Purple"));

  // Locking the item again brings the offer back in the third level, where the head is gained by a
  // successful rewarded result instead.
  GameManager::RewardedObjectManager().SetItemData(MiniGameTypes::PepperShoot, 1, ItemStatus::Lock);
  FinishLevel();
  RunUntil([] { return Manager().IsRewardedScreenActive; });
  RunSeconds(5);
  SendRewardedResult("PepperShootSashimi", true);
  RunUntil([] { return !Manager().IsRewardedScreenActive; });
  RunFrames(2);
  EXPECT_THAT(heads(), ElementsAre("Cool Purple"));
}

}  // namespace
}  // namespace zestivo::pepper_shoot
