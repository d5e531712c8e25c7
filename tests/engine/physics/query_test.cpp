/*
 * Checks rays and overlap queries against scenes whose answers can be worked out by hand. No frame
 * is run between placing a node and asking about it, so the queries have to see the scene as it is
 * at the call.
 */
#include "tests/engine/physics/physics_test.h"

namespace zestivo {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, ARayFindsTheNearestWhereItIsNowEvenWhileTimeStandsStill) {
  Time::SetScale(0);
  Node& far = AddBox("Far", {0, 0, 500}, kOne);
  Node& zone = AddBox("Zone", {0, 0, 5}, kOne, true);
  AddBox("Around the origin", kZero, kOne);
  const Ray ray{{0.2f, 0.1f, 0}, kForward};
  // The ray starts inside the box around the origin, which is not reported; the zone's near face
  // is at 5 - 0.5 = 4.5.
  const auto hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->GetNode(), &zone);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_THAT(hit->normal, IsNear(kBack, 1e-3f));
  EXPECT_NEAR(Physics::Raycast(ray, {.triggers = false})->distance, 499.5f, 1e-2f);
  EXPECT_FALSE(Physics::Raycast(ray, {.maxDistance = 4.4f}));
  EXPECT_FALSE(Physics::Raycast(ray, {.layers = MaskOf(3)}));

  far.SetPosition({0, 0, 3});
  far.SetLocalScale(2);
  EXPECT_NEAR(Physics::Raycast(ray)->distance, 2, 1e-3f);
  EXPECT_THAT(far.Get<Collider>().WorldBounds().max, IsNear(Vec3(1, 1, 4), 1e-3f));
}

TEST_F(QueryTest, RaysFollowRoundAndHollowShapes) {
  Scene::AddNode("Ball", {.position = {10, 0, 0}}).Add<SphereCollider>({.radius = 1});
  Scene::AddNode("Bowl", {.scale = Vec3(2)}).Add<MeshCollider>({.mesh = FunnelMesh(), .convex = false});
  EXPECT_NEAR(Physics::Raycast({{10.6f, 9, 0}, kDown})->point.y, 0.8f, 2e-3f);
  EXPECT_FALSE(Physics::Raycast({{10.8f, 9, 0.8f}, kDown}));
  EXPECT_NEAR(Physics::Raycast({{3, 9, 0}, kDown})->point.y, 3, 1e-3f);
  // The scaled walls rise at 45 degrees, so they are 3 / sqrt(2) = 2.12 from this centre: 2 falls
  // short, 2.2 reaches.
  EXPECT_EQ(Physics::OverlapSphere({0, 3, 0}, 2).size(), 0u);
  EXPECT_EQ(Physics::OverlapSphere({0, 3, 0}, 2.2f).size(), 1u);
}

TEST_F(QueryTest, AnOverlapBoxTurnsAndKeepsToItsLayers) {
  Node& across = AddBox("Across", {3, 3, 0}, Vec3(0.2f));
  AddBox("Beside", {3, 0, 0}, Vec3(0.2f));
  AddBox("Other layer", kZero, kOne).SetLayer(4);
  // Turned by 45 degrees, the long side runs through (3, 3) and misses (3, 0).
  EXPECT_THAT(Physics::OverlapBox(kZero, {5, 0.1f, 5}, AngleAxis(45, kForward), MaskOf(kDefaultLayer)),
              testing::ElementsAre(&across.Get<Collider>()));
}

}  // namespace
}  // namespace zestivo
