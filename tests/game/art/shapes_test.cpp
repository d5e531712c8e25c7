/*
 * Checks generated shapes by their signed volume, the mesh cache by the identity of its results,
 * and an eater's face by its blend weights. The size and sign of a volume show the right solid
 * with its faces outwards; a volume that stays the same after a move shows that the surface is
 * closed.
 */
#include "game/art/characters/eater.h"
#include "game/art/food/peppers.h"
#include "game/art/props/kitchenware.h"
#include "game/art/shapes/smooth_union.h"
#include "game/art/shapes/solids.h"
#include "tests/support/engine_test.h"

namespace zestivo::art {
namespace {

/// Negative for a shape that is inside out, and it changes with the origin for one that has holes.
float Volume(const Shape& shape) {
  const MeshData& mesh = shape.Data();
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t offset) { return mesh.vertices[mesh.indices[i + offset]].position; };
    // Adds the signed volume of the tetrahedron between the origin and the triangle. On a closed
    // surface the parts outside the solid cancel out.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Shapes, GeneratorsGiveClosedSolidsOfTheRightVolume) {
  const struct {
    const char* name;
    Shape shape;
    float volume;
  } cases[] = {
      {"ball", Ball(1, 32), 4 * kPi / 3},
      {"mirrored box", Box({1, 2, 3}, 0.05f).Scaled({-1, 1, 1}), 6},
      {"rod", Rod(1, 2, 0.02f, 32), 2 * kPi},
      {"torus", Torus(2, 0.5f, 32, 24), kPi * kPi},
      {"capsule", Capsule(kZero, {0, 3, 0}, 1, 32), 3 * kPi + 4 * kPi / 3},
      {"concave extrusion", Extrusion({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1, 0.01f), 3},
      {"union", SmoothUnion({{kZero, kOne}, {{3, 0, 0}, kOne}}, 0.1f, 2000), 8 * kPi / 3},
  };
  // The expected values are plain geometry: the extrusion is a 2 by 2 square less a 1 by 1 corner,
  // so 3, and the union is two unit balls 3 apart, which do not touch. The 5% allows for flat
  // facets and rounded edges.
  for (const auto& [name, shape, volume] : cases) {
    EXPECT_NEAR(Volume(shape.Moved({5, -7, 3})), volume, volume * 0.05f) << name;
  }
}

TEST(Shapes, PeppersAreClosedSoThatTheyCanBeSliced) {
  for (int i = 0; i < 9; ++i) {
    // Nine runs pair three kinds with three details: 7 gives kind 2 and detail 1.
    const Shape pepper = Pepper({static_cast<PepperKind>(i / 3), kRed, static_cast<Detail>(i % 3)});
    EXPECT_GT(Volume(pepper), 0.1f) << i;
    EXPECT_NEAR(Volume(pepper.Moved({5, -7, 3})), Volume(pepper), 1e-3f) << i;
  }
}

TEST(Shapes, TheCacheKeepsFunctionsAndKeysApart) {
  EXPECT_EQ(CachedMesh(Fork), CachedMesh(Fork));
  EXPECT_NE(CachedMesh(Fork), CachedMesh(ChiliString));
  EXPECT_NE(PepperMesh({.color = kRed}), PepperMesh({.color = kGreen}));
}

using EaterTest = EngineTest;

TEST_F(EaterTest, ACueIsActedAndThenTheRestingMoodReturns) {
  Eater& eater = AddEater(Scene::Root());
  Animator& animator = AddCues(eater, {{"Eat", Mood::Chewing, 0.5f}});
  const auto& face = eater.Head().Get<MeshRenderer>();
  const int puff = face.BlendShapeIndex("Puff");
  animator.SetTrigger("Eat");
  // 0.3 seconds falls inside the cue of 0.5; a second later it is over and the puff has faded.
  RunSeconds(0.3);
  EXPECT_GT(face.BlendWeight(puff), 0.4f);
  RunSeconds(1);
  EXPECT_LT(face.BlendWeight(puff), 0.01f);
  EXPECT_TRUE(animator.IsInState("Idle"));
}

}  // namespace
}  // namespace zestivo::art
