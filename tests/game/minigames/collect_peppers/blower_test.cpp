/*
 * Plays the terraces with a simulated finger and checks the scoring, the push of the gust and the
 * shape of the field. Drop puts a pepper straight into the goal or below the floor, while Walk
 * drags the blower so that the gust does the work. Scores and results arrive through handlers that
 * Listen connects to the current manager, so it has to run again once FinishLevel has moved on to
 * another level.
 */
#include "game/minigames/collect_peppers/blower.h"
#include <numeric>

#include "engine/input/pointer_router.h"
#include "engine/physics/colliders.h"
#include "game/minigames/collect_peppers/blower_template.h"
#include "game/minigames/collect_peppers/levels.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::collect_peppers {
namespace {

using testing::ElementsAre;

/// The real terraces.
class BlowerTest : public FrameworkTest {
 protected:
  void Play(std::string_view order) {
    Boot(BlowerTemplate(), order);
    RunSeconds(5);
    Listen();
  }

  void Listen() {
    scores.clear();
    results.clear();
    Manager().Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    Manager().Finished.Connect([this](bool won, const Table&) { results.push_back(won); });
  }

  static MiniGameManager& Manager() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static Node& Root() { return Manager().GetNode(); }
  static Node& Blower() { return Root().FindInTree<CollectLeavesBroomMover>()->GetNode(); }
  static LeafBlowerMagnet& Gust() { return *Root().FindInTree<LeafBlowerMagnet>(); }
  static std::vector<Collectibles*> Peppers() { return Root().FindAllInTree<Collectibles>(); }
  static Vec2 OnScreen(Vec2 place) { return Manager().MiniGameCamera().WorldToScreen(OnGround(place)); }
  int Paid() const { return std::accumulate(scores.begin(), scores.end(), 0); }

  /// Into the goal, or out of the field through the floor.
  void Drop(Collectibles& pepper, bool inGoal) {
    pepper.GetNode().SetPosition(inGoal ? OnGround({3, kGoalLine + 1}, 1) : OnGround({}, -10));
    RunFrames(3);
  }

  /// Takes the blower by the finger and drags it along the path, at a walk.
  void Walk(std::initializer_list<Vec2> path) {
    const Vec3 start = Blower().Position();
    // The finger takes hold beside the blower's middle, and the same offset is added to each later
    // point, so a finger at place + grip asks for the blower at place.
    const Vec2 grip(0.5f, -0.5f);
    PointerRouter::Press(0, OnScreen(Vec2(start.x, start.z) + grip));
    RunFrames();
    for (const Vec2& place : path) {
      const Vec2 from(Blower().Position().x, Blower().Position().z);
      // Steps of about 0.25 units, one a frame: 3 units make 12 steps. The lower bound of 1 still
      // sends one move when the place is nearer than 0.25.
      const int steps = std::max(1, static_cast<int>(glm::distance(from, place) / 0.25f));
      for (int i = 1; i <= steps; ++i) {
        PointerRouter::Move(0, OnScreen(Lerp(from, place, 1.0f * i / steps) + grip));
        RunFrames();
      }
    }
    RunSeconds(0.5);
    PointerRouter::Release(0, PointerRouter::LastEventOf(0)->position);
    RunFrames();
  }

  std::vector<int> scores;
  std::vector<bool> results;
};

TEST_F(BlowerTest, EachCountedPepperPaysOnceAndTheLastFewEndTheLevelSoon) {
  Play("Ja Ja");
  for (const bool lingers : {true, false}) {
    const std::vector<Collectibles*> peppers = Peppers();
    const int all = std::ssize(peppers);
    ASSERT_GT(all, 6) << "the first collection would start the end";

    // A pepper eaten, then blown off the roof, is not paid for twice.
    Drop(*peppers[0], true);
    Drop(*peppers[0], false);
    EXPECT_EQ(Paid(), 5);
    RunSeconds(3);
    EXPECT_THAT(results, ElementsAre());

    // Together with pepper 0 this makes all - 6 counted; with 20 peppers, indexes 1 to 13 go here
    // and six are left, one too many to start the countdown.
    for (int i = 1; i < all - 6; ++i) Drop(*peppers[i], i % 2);
    RunSeconds(3);
    EXPECT_THAT(results, ElementsAre());
    EXPECT_EQ(Paid(), 5 * (all - 6));
    EXPECT_THAT(scores, testing::Each(5));

    // Each of the last five starts the countdown again.
    for (int i = all - 6; i < all - 3; ++i) {
      Drop(*peppers[i], i % 2);
      // Three waits of 1.8 s add up to 5.4 s, far past the end of one countdown, so no result here
      // shows that each drop restarted it.
      RunSeconds(1.8);
      EXPECT_THAT(results, ElementsAre());
    }
    if (lingers) {
      // About 2.1 s after the last drop the level is won with three peppers still out, and those
      // are not paid.
      RunSeconds(0.3);
      EXPECT_THAT(results, ElementsAre(true));
      EXPECT_EQ(Paid(), 5 * (all - 3));
    } else {
      for (int i = all - 3; i < all; ++i) Drop(*peppers[i], i % 2);
      EXPECT_THAT(results, ElementsAre(true));
      EXPECT_EQ(Paid(), 5 * all);
      // The countdown from the earlier drop would run out in here; it must not give a second
      // result.
      RunSeconds(3);
      EXPECT_THAT(results, ElementsAre(true));
    }
    FinishLevel();
    RunSeconds(5);
    Listen();
  }
}

TEST_F(BlowerTest, TheGustPushesWhatIsAheadAndHoldsWhatIsPinned) {
  Play("Ja");
  std::vector<Collectibles*> peppers = Peppers();
  for (Collectibles* pepper : peppers) pepper->GetNode().SetActive(false);
  Walk({{0, -11}});
  const Vec3 blower = Blower().Position();
  ASSERT_EQ(Gust().Holding(), 0);

  Collectibles& loose = *peppers[0];
  Collectibles& pinned = *peppers[1];
  Collectibles& underneath = *peppers[2];
  const auto place = [&](Collectibles& pepper, Vec3 at) {
    pepper.GetNode().SetPosition(at);
    pepper.GetNode().SetActive(true);
  };
  place(loose, blower + Vec3(-1.5f, 0.5f, 3));
  place(pinned, blower + Vec3(1.5f, 0.5f, 3));
  // Kinematic, this pepper counts among those held but must stay where it was put, to within 1e-4.
  pinned.Rigidbody().Options.kinematic = true;
  RunFrames(2);
  EXPECT_EQ(Gust().Holding(), 2);
  const Vec3 before = loose.GetNode().Position();
  RunFrames(3);
  const Vec3 after = loose.GetNode().Position();
  // The loose pepper lies ahead (+z) and to one side (-x) of the blower, so the push carries it
  // forward, outward and up.
  EXPECT_GT(after.z, before.z);
  EXPECT_LT(after.x, before.x);
  EXPECT_GT(after.y, before.y);
  EXPECT_THAT(pinned.GetNode().Position(), IsNear(blower + Vec3(1.5f, 0.5f, 3), 1e-4f));
  EXPECT_EQ(Gust().Holding(), 2);

  // The law leaves alone what is within reach of the blower's middle.
  place(underneath, OnGround({5, -2}, 0.5f));
  RunSeconds(1);
  RigidBody& body = underneath.Rigidbody();
  body.SetVelocity(kZero);
  // This point is about 0.71 away and gives no push; the one below, 1 away, does, and drives the
  // body from it towards -z.
  LeafBlowerMagnet::kLaw.AttractOrRepel(body, body.Position() + Vec3(0.5f, 0, 0.5f));
  RunFrames();
  EXPECT_NEAR(body.Velocity().x, 0, 1e-4f);
  LeafBlowerMagnet::kLaw.AttractOrRepel(body, body.Position() + Vec3(0, 0, 1));
  RunFrames();
  EXPECT_LT(body.Velocity().z, 0);
}

TEST_F(BlowerTest, EveryCornerCanBeBlownClearAndNothingGetsOverTheTop) {
  Play("Ja Jb");
  for (const Layout& layout : TerraceLayouts()) {
    std::vector<Collectibles*> peppers = Peppers();
    for (Collectibles* pepper : peppers) pepper->GetNode().SetActive(false);
    // The nearest and farthest corners on either side: the farthest lie by the goal line.
    const std::vector<Vec2>& outline = layout.field.outline;
    std::vector<Vec2> corners;
    for (const float side : {-1.0f, 1.0f}) {
      for (const float end : {-1.0f, 1.0f}) {
        // Picks by a signed sum: side -1 and end 1 favour small x and large y. Points past the
        // goal line score minus infinity and so lose to points before it.
        const auto score = [&](Vec2 point) {
          return point.y > kGoalLine ? -kInfinity : side * point.x + end * point.y;
        };
        corners.push_back(*std::ranges::max_element(outline, {}, score));
      }
    }
    int tried = 0;
    for (const Vec2& corner : corners) {
      // Just inside the corner, and the blower driven at it from the middle.
      const Vec2 inside = Lerp(corner, Vec2(0, -6), 0.12f);
      Collectibles& pepper = *peppers[tried++];
      pepper.GetNode().SetPosition(OnGround(inside, 0.5f));
      pepper.GetNode().SetActive(true);
      // The blower goes to the middle first and then 60% of the way to the pepper, so the gust has
      // to cover the rest.
      Walk({{0, -6}, Lerp(Vec2(0, -6), inside, 0.6f)});
      RunSeconds(1.5);
      const Vec3 place = pepper.GetNode().Position();
      EXPECT_TRUE(pepper.IsCounted() || glm::distance(Vec2(place.x, place.z), inside) > 2)
          << corner.x << ", " << corner.y;
    }

    // Straight up, faster than any gust: the border above catches it.
    Collectibles& thrown = *peppers.back();
    thrown.GetNode().SetPosition(OnGround({0, -6}, 1));
    thrown.GetNode().SetActive(true);
    thrown.Rigidbody().SetVelocity(kUp * 400.0f);
    RunSeconds(2);
    EXPECT_FALSE(thrown.GetNode().IsActiveInScene());
    FinishLevel();
    RunSeconds(1);
  }
}

}  // namespace
}  // namespace zestivo::collect_peppers
