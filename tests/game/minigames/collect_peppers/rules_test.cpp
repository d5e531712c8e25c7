/*
 * Checks on the real levels that counting and paying happen once, that hard throws keep the
 * peppers inside the field, that the broom stays within its bounds and that the right tool is
 * shown. Play lets the level settle for five seconds before it connects its counters to the goal
 * and the manager. The counters stay tied to the objects current at that moment, so the tests that
 * go through more levels read the scene instead.
 */
#include "engine/input/pointer_router.h"
#include "engine/physics/colliders.h"
#include "game/minigames/collect_peppers/collect_leaves_mini_game_manager.h"
#include "game/minigames/collect_peppers/levels.h"
#include "game/minigames/collect_peppers/template.h"
#include "game/minigames/collect_peppers/tool_looks.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::collect_peppers {
namespace {

using testing::ElementsAre;

/// The real levels and offers.
class CollectPeppersTest : public FrameworkTest {
 protected:
  void Play(std::string_view order) {
    Boot(Template(), order);
    RunSeconds(5);
    Goal().LeafCollected.Connect([this] { ++counted; });
    Manager().Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
  }

  static MiniGameManager& Manager() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static Node& Root() { return Manager().GetNode(); }
  static CollectLeavesBaseMagnet& Goal() { return *Root().FindInTree<CollectLeavesBaseMagnet>(); }
  static Node& Broom() { return Root().FindInTree<CollectLeavesBroomMover>()->GetNode(); }
  static std::vector<Collectibles*> Peppers() { return Root().FindAllInTree<Collectibles>(); }
  static Vec2 OnScreen(Vec2 place) { return Manager().MiniGameCamera().WorldToScreen(OnGround(place)); }

  static std::vector<std::string> ShownTools() {
    std::vector<std::string> names;
    for (const ToolLook& tool : ToolLooks()) {
      // The lookup is dereferenced at once, so each look needs a node of its name below the broom,
      // shown or not.
      if (Broom().FindDescendant(tool.name)->IsActiveInScene()) names.push_back(tool.name);
    }
    EXPECT_TRUE(Root().FindInTree<PepperDeactivater>()->CurrentAnimator().IsLive());
    return names;
  }

  int counted = 0;
  std::vector<int> scores;
};

TEST_F(CollectPeppersTest, EachPepperCountsOnceAndTheLevelPaysOnce) {
  Play("Ja");
  const std::vector<Collectibles*> peppers = Peppers();
  const int all = std::ssize(peppers);
  const auto drop = [this](Collectibles& pepper, Vec3 place) {
    pepper.GetNode().SetPosition(place);
    RunFrames(3);
  };
  const Vec3 inGoal = OnGround({5, kGoalLine + 1}, 1);
  const Vec3 underground = OnGround({}, -10);

  // In the goal, back on the field, in again, then under the floor: four places, one count.
  for (const Vec3& place : {inGoal, OnGround({}, 1), inGoal, underground}) drop(*peppers[0], place);
  EXPECT_EQ(counted, 1);
  EXPECT_FALSE(peppers[0]->IsLive());

  for (int i = 1; i < all; ++i) {
    // The radius is 12 exactly while five or fewer peppers remain: with 20, from i = 15 on, when
    // 20 - 15 = 5.
    EXPECT_EQ(Broom().Get<SphereCollider>().Radius() == 12, all - i <= 5) << i;
    EXPECT_THAT(scores, ElementsAre());
    drop(*peppers[i], i % 2 ? inGoal : underground);
  }
  EXPECT_EQ(counted, all);
  Goal().AllCollected.Raise();
  EXPECT_THAT(scores, ElementsAre(180));
}

TEST_F(CollectPeppersTest, NoPepperIsLostHoweverHardItIsThrown) {
  Play("Ja Jb");
  for (const Layout& layout : Layouts()) {
    RandomStream random(1);
    const std::vector<Collectibles*> peppers = Peppers();
    // The first stays behind, so that the level goes on.
    for (size_t i = 1; i < peppers.size(); ++i) {
      // Even-numbered peppers keep a tenth of their upward part and go out nearly flat; odd ones
      // may fly high. The fixed seed repeats the same throws.
      const Vec3 heading = random.Direction() * Vec3(1, i % 2 ? 1 : 0.1f, 1);
      peppers[i]->Rigidbody().SetVelocity(heading * random.Range(30, 900));
    }
    RunSeconds(12);
    for (const Collectibles* pepper : peppers) {
      if (pepper->IsCounted()) continue;
      const Vec3 place = pepper->GetNode().Position();
      EXPECT_NEAR(place.y, kGround, 1.6f);
      const std::vector<Vec2>& outline = layout.field.outline;
      for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 corner = OnGround(outline[i]);
        // A negative y of the cross product puts the pepper on the inner side of this edge. It
        // relies on an outline that is convex and runs one way: edge (1, 0, 0) and offset (0, 0,
        // 1) give y = -1.
        EXPECT_LT(glm::cross(OnGround(outline[(i + 1) % outline.size()]) - corner, place - corner).y, 0);
      }
    }
    FinishLevel();
    RunSeconds(1);
  }
}

TEST_F(CollectPeppersTest, TheBroomStopsUnderTheFingerAndAFlickCannotThrowItOut) {
  Play("Ja");
  for (Collectibles* pepper : Peppers()) pepper->GetNode().SetActive(false);
  const Vec3 start = Broom().Position();
  const Vec2 grip(2, 3);
  const auto dragTo = [&](Vec2 place) {
    PointerRouter::Move(0, OnScreen(place + grip));
    RunSeconds(0.6);
    return Broom().Position();
  };
  PointerRouter::Press(0, OnScreen(Vec2(start.x, start.z) + grip));
  RunFrames();

  EXPECT_THAT(dragTo({-4, -4}), IsNear(OnGround({-4, -4}), 0.1f));
  EXPECT_LT(dragTo({0, 22}).z, 7);
  const float farEnd = Broom().Position().z;
  // Aimed at 12 after 22, the broom ends at the same z, so it rests at a bound and not part of the
  // way to the finger.
  EXPECT_NEAR(dragTo({0, 12}).z, farEnd, 0.05f);
  EXPECT_GT(dragTo({-2, -24}).z, -16);
  EXPECT_THAT(dragTo({3, -8}), IsNear(OnGround({3, -8}), 0.1f));
}

TEST_F(CollectPeppersTest, AToolIsPlayedWithOnceItIsOwnedInAnyWay) {
  Play("2Jb 1Ja 2Jb 1Ja");
  SendRewardedResult("CollectPeppersSpinner", true);
  RunUntil([] { return !Manager().IsRewardedScreenActive; });
  EXPECT_THAT(ShownTools(), ElementsAre("Snappy Crab"));

  FinishLevel();
  RunSeconds(5);
  DeclineOffer();
  RunUntil([] { return !Manager().IsRewardedScreenActive; });
  EXPECT_THAT(ShownTools(), ElementsAre("Straw Broom"));

  GameManager::RewardedObjectManager().Select(MiniGameTypes::CollectPeppers, 1);
  // The first two entries of the order come round again, now without an offer: first the crab that
  // was granted above, then the magnet in place of the broom.
  for (const char* tool : {"Snappy Crab", "Mega Magnet"}) {
    FinishLevel();
    EXPECT_FALSE(Manager().IsRewardedScreenActive);
    EXPECT_THAT(ShownTools(), ElementsAre(tool));
  }
}

}  // namespace
}  // namespace zestivo::collect_peppers
