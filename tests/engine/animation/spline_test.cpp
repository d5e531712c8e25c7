/*
 * Checks the curve through a node's points and the follower that carries another node along it.
 * The fixture puts the path's node at x = 10, so node space and world space differ and a mix-up
 * shows in the results. Positions and directions are first asked of the spline by fraction, then
 * read from a rider whose follower turns speed and elapsed time into a fraction.
 */
#include "engine/animation/spline.h"

#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

class SplineTest : public EngineTest {
 protected:
  Spline& MakeSpline(std::vector<Vec3> points, bool closed = false) {
    return pathNode.Add<Spline>({.points = std::move(points), .closed = closed});
  }

  Node& pathNode = Scene::AddNode("Path", {.position = {10, 0, 0}});
  Node& rider = Scene::AddNode("Rider");
};

TEST_F(SplineTest, AStraightPathIsMeasuredByLengthInItsNodesSpace) {
  // Uneven spacing: a fraction is a share of the length, not of the points.
  const Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 1}, {0, 0, 10}});
  // Half of the length is z = 5, although the middle point lies at z = 1. Fractions outside 0 to 1
  // stop at the ends of an open path.
  EXPECT_NEAR(spline.Length(), 10, 1e-3f);
  EXPECT_THAT(spline.PositionAt(0.5f), IsNear(Vec3(10, 0, 5), 1e-3f));
  EXPECT_THAT(spline.PositionAt(-3), IsNear(Vec3(10, 0, 0), 1e-4f));
  EXPECT_THAT(spline.PositionAt(7), IsNear(Vec3(10, 0, 10), 1e-4f));
  EXPECT_THAT(spline.DirectionAt(0), IsNear(kForward, 1e-3f));
  EXPECT_THAT(spline.DirectionAt(1), IsNear(kForward, 1e-3f));

  // A quarter turn about y takes forward to right, so the end at z = 10 lands at x = 10 + 10.
  pathNode.SetEuler({0, 90, 0});
  EXPECT_THAT(spline.PositionAt(1), IsNear(Vec3(20, 0, 0), 1e-3f));
  EXPECT_THAT(spline.DirectionAt(0.5f), IsNear(kRight, 1e-3f));
}

TEST_F(SplineTest, ACurvePassesThroughEveryPointAndAClosedOneComesRound) {
  const std::vector<Vec3> square{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
  const Spline& spline = MakeSpline(square, true);
  // Rounder than the square, inside the circle through its corners.
  EXPECT_GT(spline.Length(), 16);
  // The corners lie 2 * sqrt(2) from the centre, so the circle measures 4 * pi * sqrt(2), about
  // 17.8.
  EXPECT_LT(spline.Length(), 4 * kPi * std::sqrt(2.0f));
  for (const Vec3& point : square) {
    float nearest = kInfinity;
    // Samples lie about 0.017 apart, fine enough for the 0.05 limit below.
    for (int i = 0; i <= 1000; ++i)
      nearest = std::min(nearest, glm::distance(spline.PositionAt(i / 1000.0f), point + Vec3(10, 0, 0)));
    EXPECT_LT(nearest, 0.05f);
  }
  EXPECT_THAT(spline.PositionAt(1.25f), IsNear(spline.PositionAt(0.25f), 1e-4f));
  EXPECT_THAT(spline.PositionAt(-0.25f), IsNear(spline.PositionAt(0.75f), 1e-4f));
  // The two fractions lie on either side of the seam, where the direction must not jump.
  EXPECT_THAT(spline.DirectionAt(0.999f), IsNear(spline.DirectionAt(0.001f), 0.05f));
}

TEST_F(SplineTest, DegeneratePathsStayPut) {
  EXPECT_THAT(MakeSpline({}).PositionAt(0.5f), IsNear(Vec3(10, 0, 0), 1e-6f));
  // Coinciding points leave no length to divide by and no direction, hence the fallback to
  // forward.
  const Spline& dot = MakeSpline({{1, 2, 3}, {1, 2, 3}});
  EXPECT_EQ(dot.Length(), 0);
  EXPECT_THAT(dot.PositionAt(0.7f), IsNear(Vec3(11, 2, 3), 1e-6f));
  EXPECT_THAT(dot.DirectionAt(0.7f), IsNear(kForward, 1e-6f));
}

TEST_F(SplineTest, AFollowerMovesAtItsSpeedFacesItsWayAndStopsAtAnOpenEnd) {
  Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 6}});
  SplineFollower& follower = rider.Add<SplineFollower>({.spline = spline, .speed = 0, .startFraction = 0.5f});
  RunFrames(30);
  EXPECT_THAT(rider.Position(), IsNear(Vec3(10, 0, 3), 1e-3f));

  follower.SetSpeed(3);
  // Half a second at speed 3 covers 1.5 of 6 units, a quarter of the path.
  RunSeconds(0.5);
  EXPECT_NEAR(follower.Fraction(), 0.75f, 1e-3f);
  EXPECT_THAT(rider.Forward(), IsNear(kForward, 1e-3f));
  RunSeconds(2);
  EXPECT_TRUE(follower.IsAtEnd());
  EXPECT_THAT(rider.Position(), IsNear(Vec3(10, 0, 6), 1e-3f));

  follower.SetDirection(SplineFollower::Direction::Backward);
  // The end depends on the direction of travel, so turning round clears it before a frame has run.
  EXPECT_FALSE(follower.IsAtEnd());
  RunSeconds(1);
  EXPECT_NEAR(follower.Fraction(), 0.5f, 1e-3f);
  EXPECT_THAT(rider.Forward(), IsNear(kBack, 1e-3f));

  // The rider moves at once, without a frame: 0.98 * 6 = 5.88.
  follower.SetFraction(0.98f);
  EXPECT_THAT(rider.Position(), IsNear(Vec3(10, 0, 5.88f), 1e-3f));
}

TEST_F(SplineTest, AFollowerGoesRoundAClosedPathAndTracksPointsThatChange) {
  Spline& spline = MakeSpline({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true);
  // One lap takes a second, so 1.25 seconds end a quarter into the second lap.
  SplineFollower& follower = rider.Add<SplineFollower>({.spline = spline, .speed = spline.Length()});
  RunSeconds(1.25);
  EXPECT_NEAR(follower.Fraction(), 0.25f, 0.02f);
  EXPECT_FALSE(follower.IsAtEnd());

  spline.SetPoints({{0, 0, 0}, {0, 5, 0}}, false);
  // On the path that is now open, 1 means the far end and does not wrap to the start.
  follower.SetFraction(1);
  EXPECT_THAT(rider.Position(), IsNear(Vec3(10, 5, 0), 1e-3f));
}

}  // namespace
}  // namespace zestivo
