/*
 * Checks flight along paths given as child nodes, where three points make one arc and each further
 * arc shares its first point with the one before. ParabolaFly is asked for positions at given
 * times, and ParabolaController is run frame by frame with its dots. Paths are built by AddPath,
 * which keeps the points in the order given, so tests can address them by child index.
 */
#include "engine/render/mesh_renderer.h"
#include "game/minigames/shared/parabola/parabola_controller.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

class ParabolaTest : public EngineTest {
 protected:
  Node& AddPath(const std::vector<std::pair<std::string, Vec3>>& points) {
    Node& root = Scene::AddNode("Path");
    for (const auto& [name, position] : points) root.AddChild(name, {.position = position});
    return root;
  }
};

TEST_F(ParabolaTest, AnArcPassesItsPointsAtTenUnitsASecond) {
  struct Case {
    const char* name;
    Vec3 middle, last;
    float seconds;
    Vec3 quarter, half;
  };
  // The duration follows from the straight legs between the points: in the arch both legs are 10
  // long (6 and 8 at right angles), and 20 units at ten a second take 2 seconds.
  for (const Case& c : {Case{"arch", {0, 6, 8}, {0, 0, 16}, 2, {0, 4.5f, 4}, {0, 6, 8}},
                        Case{"straight", {0, 0, 5}, {0, 0, 10}, 1, {0, 0, 2.5f}, {0, 0, 5}},
                        Case{"drop", {0.05f, -5, 0}, {0, -10, 0.05f}, 1, {0, -1.29f, 0}, {0, -5.06f, 0}}}) {
    SCOPED_TRACE(c.name);
    ParabolaFly fly(AddPath({{"A", kZero}, {"B", c.middle}, {"C", c.last}}));
    fly.RefreshTransforms();
    EXPECT_NEAR(fly.GetDuration(), c.seconds, 0.001f);
    EXPECT_THAT(fly.GetPositionAtTime(c.seconds / 4), IsNear(c.quarter, 0.02f));
    EXPECT_THAT(fly.GetPositionAtTime(c.seconds / 2), IsNear(c.half, 0.02f));
  }
}

TEST_F(ParabolaTest, ThePointsAreTheActiveNodesByNameAsTextAndMustBeOddInNumber) {
  Node& root = AddPath({{"P2", kUp}, {"P10", kRight}, {"P0", kLeft}});
  // A point below another point counts too, which makes four active points, an even number, and
  // the constructor throws.
  root.Child(0).AddChild("P1");
  EXPECT_THAT([&] { ParabolaFly{root}; },
              testing::ThrowsMessage<std::invalid_argument>("ParabolaRoot needs odd number of points"));

  // Switching off "P0" leaves three. As text "P10" sorts before "P2", so numbered names do not
  // follow their numbers.
  root.Child(2).SetActive(false);
  const ParabolaFly fly(root);
  std::vector<std::string> names;
  for (const Ref<Node>& point : fly.Points) names.push_back(point->Name());
  EXPECT_THAT(names, testing::ElementsAre("P1", "P10", "P2"));
}

TrajectoryHitControl& BuildDot(Node& dot) {
  dot.Add<MeshRenderer>();
  return dot.Add<TrajectoryHitControl>();
}

TEST_F(ParabolaTest, AFlightOverTwoArcsPassesTheJointOnceWhileTheDotsStayOnThePath) {
  Node& path = AddPath({{"A", kZero}, {"B", {3, 4, 0}}, {"C", {6, 0, 0}}, {"D", {9, 4, 0}}, {"E", {12, 0, 0}}});
  Node& follower = Scene::AddNode("Follower");
  auto& flight = follower.Add<ParabolaController>(
      {.parabolaRoot = path, .parabolaPointCount = 4, .parabolaPointObject = {"Dot", BuildDot}});
  int joints = 0;
  // Four legs of 5 units take 2 seconds. These 115 frames stop just short of the end, and the ten
  // frames further down go past it.
  for (int frame = 0; frame < 115; ++frame) {
    RunFrames();
    // The flag is summed over the frames, so a flag that stayed up for a second frame would count
    // as a second joint.
    joints += flight.nextParbola;
  }
  EXPECT_EQ(joints, 1);
  EXPECT_TRUE(flight.Animation);
  // The dots are children of the moving follower and still have to stay in place in the world, on
  // points B to E.
  for (int i = 0; i < 4; ++i) EXPECT_THAT(follower.Child(i).Position(), IsNear(path.Child(i + 1).Position(), 0.001f));

  RunFrames(10);
  EXPECT_FALSE(flight.Animation);
  EXPECT_THAT(follower.Position(), IsNear(Vec3(12, 0, 0), 0.3f));
}

}  // namespace

}  // namespace zestivo
