/*
 * Builds closed solids by turning profiles about the y axis, cuts them with planes and measures
 * the halves. ExpectSoundHalves gathers what must hold for a cut of whatever shape: volume,
 * closedness, facing, sections and sides. A table of awkward planes adds known volume shares, and
 * a random test feeds one half back in as the next mesh. The last test cuts a scene node instead
 * and checks where the hull ends up and with which materials.
 */
#include <map>

#include "engine/core/random.h"
#include "engine/render/slicing/sliced_object.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

/// Turns a profile of (radius, height) about the y axis. Like the art's meshes it has a seam, and degenerate triangles
/// where the profile touches the axis.
MeshData Turned(const std::vector<Vec2>& profile, uint32_t sides) {
  MeshData mesh;
  for (const Vec2& point : profile) {
    // The last column repeats the angle of the first, which makes the seam: a ring has sides + 1
    // vertices.
    for (uint32_t side = 0; side <= sides; ++side) {
      const float angle = kTau * side / sides;
      const Vec3 position(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
      mesh.vertices.push_back({.position = position, .uv = Vec2(position), .gloss = 0.25f});
    }
  }
  // The quad at i reaches the vertex at i + sides + 2, so the loop ends before the last ring. With
  // 4 sides a ring has 5 vertices: i = 0 gives (0, 5, 1) and (1, 5, 6), while i = 4 is skipped
  // because i + 1 belongs to the next ring.
  for (uint32_t i = 0; i + sides + 2 < mesh.vertices.size(); ++i) {
    if (i % (sides + 1) == sides) continue;
    mesh.AddTriangle(i, i + sides + 1, i + 1);
    mesh.AddTriangle(i + 1, i + sides + 1, i + sides + 2);
  }
  return mesh;
}

MeshData Ball() {
  std::vector<Vec2> profile;
  for (int i = 0; i <= 24; ++i) profile.push_back({std::sin(kPi * i / 24), -std::cos(kPi * i / 24)});
  return Turned(profile, 32);
}

/// A tub with a post in its middle: a level cut gives a ring with an island inside.
MeshData Tub(uint32_t sides) {
  // A level slice has an area proportional to the radius squared. In those units the base has a
  // volume of 4, the wall 1.75 and the post 0.5, which is 6.25 in all; the shares in the table of
  // cases rest on this.
  return Turned({{0, -1}, {2, -1}, {2, 1}, {1.5f, 1}, {1.5f, 0}, {0.5f, 0}, {0.5f, 2}, {0, 2}}, sides);
}

/// A ball with three cavities, and a stem stuck into it.
MeshData Fruit() {
  MeshData fruit = Ball();
  for (const Vec3& center : {Vec3(0.5f, 0, 0), Vec3(-0.5f, 0, 0), Vec3(0, 0, 0.4f)}) {
    // This profile runs downwards, unlike the ball's, so its triangles face inwards and its volume
    // counts as negative.
    MeshData cavity = Turned({{0, 1}, {1, 0.5f}, {1, -0.5f}, {0, -1}}, 6);
    cavity.Transform(ComposeMatrix(center, kNoRotation, Vec3(0.25f)));
    fruit.Append(cavity);
  }
  fruit.Append(Turned({{0, 0.6f}, {0.1f, 0.6f}, {0.1f, 1.5f}, {0, 1.5f}}, 8));
  return fruit;
}

std::array<Vec3, 3> CornersOf(const MeshData& mesh, size_t firstIndex) {
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[firstIndex + i]].position; };
  return {corner(0), corner(1), corner(2)};
}

// Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the sum
// does not depend on where the origin lies.
double VolumeOf(const Mesh& mesh) {
  double volume = 0;
  for (size_t i = 0; i < mesh.Data().indices.size(); i += 3) {
    const auto [a, b, c] = CornersOf(mesh.Data(), i);
    volume += glm::dot(a, glm::cross(b, c)) / 6;
  }
  return volume;
}

/// Every edge is run along as often one way as the other.
bool IsClosed(const Mesh& mesh) {
  std::map<std::array<float, 6>, int> balance;
  for (size_t i = 0; i < mesh.Data().indices.size(); i += 3) {
    const auto corners = CornersOf(mesh.Data(), i);
    for (int j = 0; j < 3; ++j) {
      const Vec3 a = corners[j], b = corners[(j + 1) % 3];
      // Edges are keyed by exact position, not by index, so doubled vertices at one place count as
      // one, and a degenerate edge from a point to itself cancels out.
      ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
      --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
    }
  }
  return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

/// The area of the cut face's triangles that face the wrong way, as they do where they stick out of the outline.
float FoldedArea(const Mesh& half, Vec3 outwards) {
  float area = 0;
  // The cut face is the last section, so it runs to the end of the indices.
  for (size_t i = half.Sections().back().firstIndex; i < half.Data().indices.size(); i += 3) {
    const auto [a, b, c] = CornersOf(half.Data(), i);
    area += std::max(0.0f, -glm::dot(glm::cross(b - a, c - a), outwards) / 2);
  }
  return area;
}

void ExpectSoundHalves(const Mesh& mesh, const Plane& plane, const MeshHalves& halves) {
  EXPECT_NEAR(VolumeOf(*halves.upper) + VolumeOf(*halves.lower), VolumeOf(mesh), 1e-3);
  // The upper half lies where the normal points, so its cut face looks against the normal, and the
  // lower half's along it.
  for (const auto& [half, side] : {std::pair(halves.upper, 1.0f), {halves.lower, -1.0f}}) {
    EXPECT_TRUE(IsClosed(*half));
    EXPECT_GT(VolumeOf(*half), -1e-6);
    EXPECT_LT(FoldedArea(*half, plane.normal * -side), 1e-4f);
    EXPECT_EQ(half->Sections().size(), mesh.Sections().size() + 1);
    for (const Vertex& vertex : half->Data().vertices) ASSERT_GT(plane.SignedDistance(vertex.position) * side, -1e-3f);
  }
}

TEST(MeshSlicerTest, AwkwardPlanesGiveClosedHalvesOfTheRightVolume) {
  const struct {
    const char* name;
    MeshData mesh;
    Plane plane;
    // For the cut at y = 0.5, half the wall remains, 0.875, and 1.5 units of the post, 0.375:
    // together 1.25 of 6.25.
    double upperShare;
  } cases[] = {
      {"through a ring of vertices", Ball(), {kZero, kUp}, 0.5},
      {"along the seam and through the poles", Ball(), {kZero, kForward}, 0.5},
      {"a concave outline, along edges", Tub(4), {kZero, kRight}, 0.5},
      {"a ring around an island", Tub(12), {{0, 0.5f, 0}, kUp}, 1.25 / 6.25},
      {"along a face", Tub(12), {kZero, kUp}, 2.25 / 6.25},
      {"along a face, from the other side", Tub(12), {kZero, kDown}, 4 / 6.25},
      {"along a face that the cut does not meet", Tub(12), {kUp, kUp}, 0.25 / 6.25},
      {"holes and an overlapping shell", Fruit(), {kZero, kRight}, 0.5},
  };
  for (const auto& [name, data, plane, upperShare] : cases) {
    SCOPED_TRACE(name);
    const Mesh mesh(data);
    const auto halves = SliceMesh(mesh, plane);
    ASSERT_TRUE(halves);
    ExpectSoundHalves(mesh, plane, *halves);
    EXPECT_NEAR(VolumeOf(*halves->upper) / VolumeOf(mesh), upperShare, 1e-4);
  }
}

TEST(MeshSlicerTest, HalvesCanBeCutAgainAndAgainThroughAnyOfTheirVertices) {
  RandomStream random(3);
  const MeshData shapes[] = {Tub(4), Tub(12), Fruit()};
  for (int round = 0; round < 300; ++round) {
    MeshPtr mesh = MakeMesh(shapes[round % 3]);
    for (int cut = 0; cut < 4; ++cut) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", cut " << cut);
      const std::vector<Vertex>& vertices = mesh->Data().vertices;
      const Vec3 axis = std::array{kUp, kRight, kForward}[random.Int(0, 3)];
      const Plane plane{vertices[random.Int(0, vertices.size())].position, round % 2 ? axis : random.Direction()};
      const auto halves = SliceMesh(*mesh, plane);
      // A plane through an outermost vertex may only touch the mesh; the next try then uses the
      // same mesh.
      if (!halves) continue;
      ExpectSoundHalves(*mesh, plane, *halves);
      // Going on with the larger half keeps the mesh from wearing down to slivers.
      mesh = VolumeOf(*halves->upper) > VolumeOf(*halves->lower) ? halves->upper : halves->lower;
    }
  }
}

TEST(MeshSlicerTest, APlaneThatMissesOrOnlyTouchesCutsNothing) {
  // In turn: above the post, which ends at 2; along the bottom, facing either way; along the
  // upright edge at x = 2; and a normal of zero length, which tells no sides apart.
  for (const Plane& plane :
       {Plane{{0, 3, 0}, kUp}, {{0, -1, 0}, kUp}, {{0, -1, 0}, kDown}, {{2, 0, 0}, kRight}, {kZero, kZero}}) {
    EXPECT_FALSE(SliceMesh(Mesh(Tub(4)), plane));
  }
  EXPECT_FALSE(SliceMesh(Mesh(MeshData{}), {}));
}

TEST(MeshSlicerTest, TheSkinKeepsItsAttributesAndEachPieceOfTheFaceShowsTheWholeTexture) {
  const MeshPtr half = SliceMesh(Mesh(Tub(12)), {{0, 0.3f, 0}, kUp})->lower;
  const MeshData& data = half->Data();
  for (size_t i = 0; i < data.indices.size(); ++i) {
    const Vertex& vertex = data.vertices[data.indices[i]];
    if (i < half->Sections().back().firstIndex) {
      EXPECT_THAT(vertex.uv, IsNear(Vec2(vertex.position), 1e-4f));
      EXPECT_EQ(vertex.gloss, 0.25f);
    } else {
      const float radius = glm::length(Vec2(vertex.position.x, vertex.position.z));
      // The texture spans the diameter of each piece, 1 for the post and 4 for the ring. At the
      // rims, 0.5 / 1 and 2 / 4 both give 0.5, the edge of the texture.
      EXPECT_NEAR(glm::distance(vertex.uv, Vec2(0.5f)), radius / (radius < 1 ? 1 : 4), 1e-4f);
      EXPECT_EQ(vertex.normal, kUp);
    }
  }
}

using SlicedObjectTest = EngineTest;

TEST_F(SlicedObjectTest, HullsTakeThePlaceAndTheMaterialsOfTheObject) {
  // With a tilt and an uneven scale, a plane normal carried into the object's space like an
  // ordinary direction would come out wrong.
  Node& object = Scene::AddNode("Object", {.position = {5, 0, 0}, .euler = {0, 0, 40}, .scale = {1, 3, 1}});
  const Plane plane{{5.5f, 0, 0}, kRight};
  const Material skin{.gloss = 0.3f}, flesh{.gloss = 0.7f};
  EXPECT_FALSE(SlicedObject::Cut(object, plane, flesh));

  object.Add<MeshRenderer>({.mesh = std::make_shared<Mesh>(std::vector{Ball(), Tub(4)}), .material = skin});
  // The parent's own pose must not shift the hull in the world.
  Node& parent = Scene::AddNode("Parent", {.position = kOne, .euler = {0, 90, 0}, .scale = Vec3(2)});
  Node& upper = SlicedObject::Cut(object, plane, flesh).value().AddUpperHull(parent);
  EXPECT_EQ(upper.Parent(), &parent);
  EXPECT_THAT(upper.Get<MeshRenderer>().Materials, testing::ElementsAre(skin, skin, flesh));
  Bounds inWorld;
  for (const Vertex& vertex : upper.Get<MeshRenderer>().GetMesh()->Data().vertices)
    inWorld.Include(upper.ToWorld(vertex.position));
  EXPECT_NEAR(inWorld.min.x, 5.5f, 1e-3f);
}

}  // namespace
}  // namespace zestivo
