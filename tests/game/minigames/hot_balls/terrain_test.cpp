#include "engine/core/random.h"
#include "engine/input/pointer_router.h"
#include "game/minigames/hot_balls/clippers.h"
#include "game/minigames/hot_balls/destructible_terrain.h"
#include "tests/support/engine_test.h"

namespace zestivo::hot_balls {
namespace {

/// Whether the outlines wind around the point, by the non-zero rule.
bool Winds(const std::vector<IntPolygon>& polygons, IntPoint p) {
  int winding = 0;
  for (const IntPolygon& polygon : polygons) {
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
      const IntPoint a = polygon[j];
      const IntPoint b = polygon[i];
      const double side = static_cast<double>(b.x - a.x) * static_cast<double>(p.y - a.y) -
                          static_cast<double>(p.x - a.x) * static_cast<double>(b.y - a.y);
      if (a.y <= p.y && b.y > p.y && side > 0) ++winding;
      if (a.y > p.y && b.y <= p.y && side < 0) --winding;
    }
  }
  return winding != 0;
}

double PolygonsArea(const std::vector<IntPolygon>& polygons) {
  double area = 0;
  for (const IntPolygon& polygon : polygons) area += DoubleArea(polygon);
  return area / 2;
}

/// The front triangles of a block's mesh: those at z 0 facing the camera.
std::vector<std::array<Vec2, 3>> FrontTriangles(const DestructibleBlock& block) {
  const MeshData& data = block.GetMesh()->Data();
  std::vector<std::array<Vec2, 3>> front;
  for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const Vertex& a = data.vertices[data.indices[i]];
    const Vertex& b = data.vertices[data.indices[i + 1]];
    const Vertex& c = data.vertices[data.indices[i + 2]];
    if (a.position.z != 0 || b.position.z != 0 || c.position.z != 0) continue;
    const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    EXPECT_LE(facing.z, 0) << "a front triangle faces away from the camera";
    front.push_back({Vec2(a.position), Vec2(b.position), Vec2(c.position)});
  }
  return front;
}

double Area(const std::vector<std::array<Vec2, 3>>& triangles) {
  double area = 0;
  for (const auto& [a, b, c] : triangles) {
    area += std::abs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x))) / 2;
  }
  return area;
}

bool Covers(const std::vector<std::array<Vec2, 3>>& triangles, Vec2 p) {
  for (const auto& [a, b, c] : triangles) {
    const auto side = [p](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
    if ((ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0)) return true;
  }
  return false;
}

/// A terrain of 10 by 10 blocks whose lower left corner is at (-5, -5), and a camera 17 in front of it.
class TerrainTest : public EngineTest {
 protected:
  explicit TerrainTest(float blockSize = 1) {
    cameraNode.SetPosition({0, 0, -17});
    cameraNode.LookAt({0, 0, 0});
    terrainNode.SetPosition({-5 * blockSize, -5 * blockSize, 0});
    terrain = &terrainNode.Add<DestructibleTerrain>(
        {.blockSize = blockSize, .simplifyEpsilonPercent = 0, .resolutionX = 10, .resolutionY = 10});
    RunFrames(1);
  }

  bool IsSolid(Vec2 world) const {
    const Vec2 local = world - terrain->GetPositionOffset();
    const int x = static_cast<int>(std::floor(local.x / terrain->BlockSize()));
    const int y = static_cast<int>(std::floor(local.y / terrain->BlockSize()));
    if (x < 0 || y < 0 || x >= terrain->ResolutionX() || y >= terrain->ResolutionY()) return false;
    return Winds(terrain->Block(x, y).Polygons(), VectorEx::ToVector2i(local));
  }

  Vec2 OnScreen(Vec2 world) const { return Vec2(camera.WorldToScreen(Vec3(world, 0))); }

  Node& cameraNode = Scene::AddNode("Camera");
  Camera& camera = cameraNode.Add<Camera>();
  Node& terrainNode = Scene::AddNode("Terrain");
  DestructibleTerrain* terrain = nullptr;
};

TEST_F(TerrainTest, OnlyTheOuterBorderHasWallsAndColliders) {
  // A seam between blocks is inside the ground; the border outside it is exposed.
  EXPECT_TRUE(terrain->Block(4, 4).Colliders().empty());
  ASSERT_EQ(terrain->Block(0, 0).Colliders().size(), 1U);
  // From the top of the left side down and along the bottom.
  EXPECT_THAT(terrain->Block(0, 0).Colliders()[0]->Points(), testing::ElementsAre(Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)));
  ASSERT_EQ(terrain->Block(5, 9).Colliders().size(), 1U);
  EXPECT_THAT(terrain->Block(5, 9).Colliders()[0]->Points(), testing::ElementsAre(Vec2(6, 10), Vec2(5, 10)));
  // Two triangles of face and no wall inside.
  EXPECT_EQ(terrain->Block(4, 4).GetMesh()->Data().indices.size(), 6U);
}

TEST_F(TerrainTest, ATapCutsACircleFromTheBlocksItReachesAndAShortDragCutsNothing) {
  auto& finger = terrainNode.Add<RuntimeCircleClipper>({.terrain = terrain, .camera = &camera});
  RunFrames(1);
  // On the corner of four blocks: each loses a quarter of the ten-sided circle.
  finger.Dig(TouchPhase::Began, {5, 5});
  EXPECT_EQ(finger.Vertices().size(), 10U);
  EXPECT_EQ(terrain->CutCount(), 1);
  const double left = PolygonsArea(terrain->Block(4, 4).Polygons()) + PolygonsArea(terrain->Block(5, 4).Polygons()) +
                      PolygonsArea(terrain->Block(4, 5).Polygons()) + PolygonsArea(terrain->Block(5, 5).Polygons());
  const double decagon = 5 * 0.6 * 0.6 * std::sin(2 * std::numbers::pi / 10) * 1e10;
  EXPECT_NEAR(4e10 - left, decagon, 1e6);
  EXPECT_EQ(PolygonsArea(terrain->Block(3, 3).Polygons()), 1e10);

  finger.Dig(TouchPhase::Moved, {5.06f, 5.06f});
  EXPECT_EQ(terrain->CutCount(), 1);
  finger.Dig(TouchPhase::Moved, {5.1f, 5.1f});
  EXPECT_EQ(terrain->CutCount(), 2);
  // A capsule: half a circle round each end and one more point.
  EXPECT_EQ(finger.Vertices().size(), 12U);
}

class BigBlockTerrainTest : public TerrainTest {
 protected:
  BigBlockTerrainTest() : TerrainTest(2) {}
};

TEST_F(BigBlockTerrainTest, AHoleInsideOneBlockIsDrawnAsAHoleAndCollides) {
  // In the middle of block (1, 1).
  terrainNode.AddChild("Hole", {.position = {3, 3, 0}}).Add<AwakeCircleClipper>({.terrain = terrain});
  RunFrames(1);
  const DestructibleBlock& block = terrain->Block(1, 1);
  ASSERT_EQ(block.Polygons().size(), 2U);
  ASSERT_EQ(block.Colliders().size(), 1U);
  EXPECT_EQ(block.Colliders()[0]->Points().size(), 11U);  // closed round the hole
  const auto front = FrontTriangles(block);
  EXPECT_NEAR(Area(front), PolygonsArea(block.Polygons()) / 1e10, 1e-4);
  EXPECT_FALSE(Covers(front, {3, 3}));
  EXPECT_TRUE(Covers(front, {2.2f, 2.2f}));
  EXPECT_TRUE(Covers(front, {3.7f, 3.1f}));
}

TEST_F(TerrainTest, WhatIsDrawnIsWhatCollidesAfterRandomDigging) {
  RandomStream random(17);
  auto& finger = terrainNode.Add<RuntimeCircleClipper>({.terrain = terrain, .camera = &camera, .diameter = 0.7f});
  RunFrames(1);
  for (int stroke = 0; stroke < 25; ++stroke) {
    Vec2 at{random.Range(-0.5f, 10.5f), random.Range(-0.5f, 10.5f)};
    finger.Dig(TouchPhase::Began, at);
    for (int step = 0; step < 12; ++step) {
      at += Vec2(random.Range(-0.4f, 0.4f), random.Range(-0.4f, 0.4f));
      finger.Dig(TouchPhase::Moved, at);
    }
  }
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      const DestructibleBlock& block = terrain->Block(x, y);
      EXPECT_NEAR(Area(FrontTriangles(block)), PolygonsArea(block.Polygons()) / 1e10, 1e-3) << x << ", " << y;
    }
  }
}

TEST_F(TerrainTest, TheFingerIsFollowedByItsIdAndAMoveSeenFirstBeginsThere) {
  terrainNode.Add<RuntimeCircleClipper>({.terrain = terrain, .camera = &camera});
  // Two fingers far apart; the first lifts while the second stays down and then moves on.
  const Vec2 first{-3, 2};
  const Vec2 second{3, 2};
  PointerRouter::Press(0, OnScreen(first));
  RunFrames(1);
  PointerRouter::Press(1, OnScreen(second));
  RunFrames(1);
  PointerRouter::Release(0, OnScreen(first));
  RunFrames(2);
  PointerRouter::Move(1, OnScreen(second + Vec2(0, -0.5f)));
  RunFrames(2);
  EXPECT_FALSE(IsSolid(first));
  EXPECT_FALSE(IsSolid(second + Vec2(0, -0.5f)));
  EXPECT_TRUE(IsSolid({0, 2})) << "a cut joined the two fingers";
  PointerRouter::Release(1, OnScreen(second + Vec2(0, -0.5f)));
  RunFrames(2);

  // A finger already down when digging starts begins where it is, not from the terrain's corner.
  auto& late = terrainNode.Get<RuntimeCircleClipper>();
  late.SetEnabled(false);
  const Vec2 third{2, -2};
  PointerRouter::Press(2, OnScreen(third));
  RunFrames(2);
  late.SetEnabled(true);
  PointerRouter::Move(2, OnScreen(third + Vec2(0.5f, 0)));
  RunFrames(2);
  EXPECT_FALSE(IsSolid(third + Vec2(0.5f, 0)));
  EXPECT_TRUE(IsSolid({-1.5f, -3.5f})) << "a cut ran from the terrain's corner";
  EXPECT_TRUE(IsSolid({-4.5f, -4.5f}));
}

TEST(BlockSimplificationTest, KeepsSeamPointsAndRemovesNothingWithoutATolerance) {
  BlockSimplification::currentLowerPoint = {0, 0};
  BlockSimplification::currentUpperPoint = {1000, 1000};
  // A dug floor that sags by 3 between the seams: a tolerance of 2 keeps its lowest point, one of 10 flattens it.
  const IntPolygon polygon{{0, 500}, {250, 498}, {500, 497}, {750, 498}, {1000, 500}, {1000, 1000}, {0, 1000}};
  struct Case {
    int64_t epsilon;
    size_t kept;
  };
  for (const Case& c : {Case{0, 7}, Case{2, 5}, Case{10, 4}}) {
    BlockSimplification::epsilon = c.epsilon;
    std::vector<Polyline> edges;
    const IntPolygon result = BlockSimplification::Execute(polygon, edges);
    EXPECT_EQ(result.size(), c.kept) << c.epsilon;
    EXPECT_EQ(result.front(), polygon.front());
    EXPECT_EQ(result[result.size() - 3], polygon[4]) << "a point on a seam went";
    // Only the floor is exposed: the top and the two sides are seams.
    ASSERT_EQ(edges.size(), 1U);
    EXPECT_EQ(edges[0].size(), c.kept - 2);
  }
  BlockSimplification::epsilon = 0;
  std::vector<Polyline> edges;
  EXPECT_TRUE(BlockSimplification::Execute({{5, 5}}, edges).empty());
}

}  // namespace
}  // namespace zestivo::hot_balls
