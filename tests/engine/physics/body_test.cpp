/*
 * Runs rigid bodies through the simulation and checks where they end up. Frames and physics steps
 * are separate: a frame is 1/60 second unless a test sets frameSeconds, while the expected speeds
 * rest on a step of 0.02 seconds. The tests go from single forces through sleep, frozen axes,
 * parents, interpolation and fast contacts to broken input. The last one replays a large pile in
 * two separate engines and demands identical results. Expected heights mostly follow from a
 * shape's radius above the floor at y = 0.
 */
#include "engine/core/random.h"
#include "tests/engine/physics/physics_test.h"

namespace zestivo {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, ForcesActForOneStepAccordingToTheirMode) {
  // With 50 units on a mass of 2 and a step of 0.02: 50 / 2 * 0.02 = 0.5, 50 * 0.02 = 1, 50 / 2 =
  // 25, and 50 unchanged.
  for (const auto& [mode, speed] : {std::pair(ForceMode::Force, 0.5f),
                                    {ForceMode::Acceleration, 1},
                                    {ForceMode::Impulse, 25},
                                    {ForceMode::VelocityChange, 50}}) {
    // The height depends on the speed, which keeps the balls of the four rounds apart.
    RigidBody& ball = AddBall({0, speed * 10, 0}, {.mass = 2, .useGravity = false});
    ball.AddForce({50, 0, 0}, mode);
    ball.AddTorque(kUp, mode);
    // Several steps may pass in these frames, but the force must act in just one of them.
    RunFrames(3);
    EXPECT_THAT(ball.Velocity(), IsNear(kRight * speed, 1e-4f));
    EXPECT_GT(ball.AngularVelocity().y, 0);
  }
}

TEST_F(BodyTest, AHugeSleepThresholdStopsNothingAndASleeperWakesWhenItsSupportGoes) {
  Node& shelf = AddBox("Shelf", {0, -0.5f, 0}, {2, 1, 2});
  RigidBody& resting = AddBall({0, 1, 0}, {.sleepThreshold = std::numeric_limits<float>::max()});
  // Far below its sleep threshold, this ball must still drift 0.5 * 4 = 2 units.
  RigidBody& drifting = AddBall({9, 0, 0}, {.useGravity = false, .sleepThreshold = std::numeric_limits<float>::max()});
  drifting.SetVelocity({0.5f, 0, 0});
  RunSeconds(4);
  EXPECT_NEAR(drifting.Position().x, 11, 0.05f);
  EXPECT_NEAR(resting.Position().y, 0.5f, 0.02f);
  ASSERT_TRUE(resting.IsSleeping());

  // The shelf has no body of its own, so its removal has to wake the sleeper. Free fall then takes
  // about 4.9 units off 0.5.
  shelf.SetActive(false);
  RunSeconds(1);
  EXPECT_LT(resting.Position().y, -4);
}

TEST_F(BodyTest, CapsulesComeToRestOnAFloorAndAcrossRails) {
  AddFloor();
  AddBox("Rail", {9.7f, 0.5f, 0}, {0.1f, 1, 9});
  AddBox("Rail", {10.3f, 0.5f, 0}, {0.1f, 1, 9});
  // The floor carries a capsule at its radius of 0.2, the rails with their tops at 1 carry it at
  // 1.2. The slight tilt makes it settle before it can sleep.
  for (const auto& [x, restingHeight] : {std::pair(0.0f, 0.2f), {10, 1.2f}}) {
    Node& capsule = Scene::AddNode("Capsule", {.position = {x, 1.5f, 0}, .euler = {0, 0, 5}});
    capsule.Add<CapsuleCollider>({.radius = 0.2f, .axis = Axis::X});
    const RigidBody& body = capsule.Add<RigidBody>();
    RunSeconds(3);
    EXPECT_NEAR(body.Position().y, restingHeight, 0.01f);
    EXPECT_TRUE(body.IsSleeping());
  }
}

TEST_F(BodyTest, FrozenAxesHoldUntilTheyAreFreed) {
  RigidBody& pinned = AddBall(kZero, {.frozenPosition = kAllAxes, .frozenRotation = kAllAxes});
  RigidBody& above = AddBall({0, 2, 0.2f}, {.frozenPosition = {.z = true}});
  RunSeconds(2);
  EXPECT_EQ(pinned.Position(), kZero);
  // The centres are 1 apart with 0.2 of that along z, so the height is sqrt(1 - 0.04), about 0.98.
  EXPECT_THAT(above.Position(), IsNear(Vec3(0, 0.98f, 0.2f), 0.03f));

  // Writing the option is enough: the pinned ball must notice the change, wake and fall, taking
  // away the support of the one above.
  pinned.Options.frozenPosition = {.z = true};
  RunSeconds(1);
  EXPECT_LT(above.Position().y, -3);
}

TEST_F(BodyTest, ABodyFollowsItsParentAndATeleportKeepsItsVelocity) {
  Node& parent = Scene::AddNode("Parent");
  RigidBody& ball = AddBall(kZero, {.useGravity = false, .interpolate = true});
  ball.GetNode().SetParent(parent);
  RunFrames(2);
  // Moving the parent must carry the ball along, even though interpolation writes the ball's node
  // too.
  parent.SetPosition({5, 0, 0});
  RunFrames(2);
  EXPECT_THAT(ball.Position(), IsNear(Vec3(5, 0, 0), 1e-4f));

  ball.SetVelocity(kUp);
  RunFrames(5);
  // A jump to a new place, not a motion: one second at speed 1 goes on from 10 to 11.
  ball.GetNode().SetPosition({0, 10, 0});
  RunSeconds(1);
  EXPECT_THAT(ball.Position(), IsNear(Vec3(0, 11, 0), 1e-3f));
}

TEST_F(BodyTest, ABodyInsideAnotherBodysTreeIsNotCarriedByIt) {
  RigidBody& child = AddBall({3, 0, 0}, {.useGravity = false});
  // The parent falls for a second. The child has its own body and no gravity, so it must stay in
  // place in the world.
  child.GetNode().SetParent(AddBall(kZero, {.interpolate = true}).GetNode());
  RunSeconds(1);
  EXPECT_THAT(child.GetNode().Position(), IsNear(Vec3(3, 0, 0), 1e-3f));
}

TEST_F(BodyTest, ABodyMovedEveryFrameStillFallsAndRidesSteadily) {
  AddFloor();
  // At these rates a frame may hold no step, one or two, and the moves made between steps must
  // neither undo the fall nor be lost.
  for (const int framesPerSecond : {30, 60, 120}) {
    frameSeconds = 1.0 / framesPerSecond;
    Node& rider = Scene::AddNode("Rider", {.position = {0, 2.3f, 5}});
    rider.Add<CapsuleCollider>({.radius = 0.3f, .height = 1.6f, .axis = Axis::Z});
    rider.Add<RigidBody>({.interpolate = true});
    for (int frame = 0; frame < 4 * framesPerSecond; ++frame) {
      rider.MoveBy(kBack * 1.5f / static_cast<float>(framesPerSecond));
      RunFrames();
      // Falling from 2.3 to 0.3 takes about 0.64 seconds, so the height is checked from 0.8 on.
      if (frame < framesPerSecond * 0.8) continue;
      ASSERT_NEAR(rider.Position().y, 0.3f, 0.05f) << framesPerSecond << " " << frame;
      if (frame > framesPerSecond * 1.5) {
        ASSERT_LT(AngleBetween(rider.Forward(), kForward), 1) << framesPerSecond;
      }
    }
    // Four seconds at 1.5 units each lead from z = 5 to -1.
    EXPECT_THAT(rider.Position(), IsNear(Vec3(0, 0.3f, -1), 0.1f));
    rider.Destroy();
  }
}

TEST_F(BodyTest, InterpolationMovesTheNodeEvenlyBetweenSteps) {
  frameSeconds = 1.0 / 120;
  RigidBody& ball = AddBall(kZero, {.useGravity = false, .interpolate = true});
  ball.SetVelocity({12, 0, 0});
  // Gives interpolation a few steps to work between before the motion is measured.
  RunFrames(6);
  for (int i = 0; i < 20; ++i) {
    const float before = ball.GetNode().Position().x;
    RunFrames();
    // 12 / 120 = 0.1 per frame. Without interpolation the node would stand still in some frames
    // and jump 0.24 in others.
    EXPECT_NEAR(ball.GetNode().Position().x - before, 0.1f, 1e-3f);
  }
}

TEST_F(BodyTest, CollidersOnChildrenMakeOneShapeThatFollowsResizingAndRescaling) {
  AddFloor();
  Node& cart = Scene::AddNode("Cart", {.position = {0, 2, 0}});
  cart.Add<RigidBody>();
  auto& log = cart.Add<ContactLog>();
  std::vector<SphereCollider*> wheels;
  for (const Vec3& at : {Vec3(-1, -1, -1), Vec3(1, -1, -1), Vec3(0, -1, 1)}) {
    wheels.push_back(&cart.AddChild("Wheel", {.position = at}).Add<SphereCollider>({.radius = 0.25f}));
  }
  RunSeconds(2);
  // The wheels hang 1 below the cart: 1 + 0.25 here, 1 + 0.5 after the resizing, and half of that
  // after the scaling.
  EXPECT_NEAR(cart.Position().y, 1.25f, 0.03f);
  EXPECT_THAT(log.events, testing::Contains("hit Floor").Times(3));

  for (SphereCollider* wheel : wheels) wheel->SetRadius(0.5f);
  RunSeconds(2);
  EXPECT_NEAR(cart.Position().y, 1.5f, 0.03f);
  cart.SetLocalScale(0.5f);
  RunSeconds(2);
  EXPECT_NEAR(cart.Position().y, 0.75f, 0.03f);
}

TEST_F(BodyTest, KinematicBodiesAndMovedSceneryPush) {
  AddFloor();
  // The first paddle has no body at all. The last stride is ten times the paddle's thickness, so
  // setting it down at its new place would skip the ball instead of pushing it.
  for (const auto& [kinematic, stride] : {std::pair(false, 0.05f), {true, 0.05f}, {true, 1.0f}}) {
    Node& paddle = AddBox("Paddle", {-15, 0.5f, 0}, {0.1f, 1, 2});
    if (kinematic) paddle.Add<RigidBody>({.kinematic = true});
    RigidBody& ball = AddBall({-14.4f, 0.2f, 0}, {}, 0.2f);
    RunSeconds(1);
    for (int i = 0; i < 25; ++i) {
      paddle.MoveBy(kRight * stride);
      RunFrames();
    }
    EXPECT_GT(ball.Position().x, paddle.Position().x + 0.1f) << kinematic << " " << stride;
    paddle.Destroy();
    ball.GetNode().Destroy();
  }
}

TEST_F(BodyTest, AVeryFastBroomHitsWhatIsInItsWayAndNothingLeavesThroughTheWall) {
  AddFloor();
  AddBox("Wall", {10, 5, 0}, {0.2f, 10, 40});
  RigidBody& pepper = AddBall({0, 0.2f, 0}, {.mass = 0.1f}, 0.2f);
  Node& broom = AddBox("Broom", {-10, 0.55f, 0}, {0.2f, 1, 3});
  // At 1500 units per second a step covers 30 units, more than the way to the wall, so the path
  // between steps has to be tested. Held at 0.55, the broom clears the floor by 0.05.
  auto& body = broom.Add<RigidBody>({.frozenPosition = {.y = true}, .frozenRotation = kAllAxes, .continuous = true});
  auto& log = broom.Add<ContactLog>();
  auto& line = AddBox("Line", {-5, 1, 0}, {0.1f, 1, 10}, true).Add<ContactLog>();
  RunSeconds(1);
  for (int i = 0; i < 10; ++i) {
    body.SetVelocity({1500, 0, 0});
    RunFrames();
    ASSERT_LT(broom.Position().x, 10) << i;
    ASSERT_LT(pepper.Position().x, 10) << i;
  }
  EXPECT_GT(pepper.Position().x, 5);
  EXPECT_THAT(log.events, testing::IsSupersetOf({"hit Ball", "hit Wall"}));
  // The thin trigger is crossed within a step and must still report one enter and one exit.
  EXPECT_THAT(line.events, testing::ElementsAre("enter Broom", "exit Broom"));
}

TEST_F(BodyTest, BounceAndFrictionComeFromTheColliders) {
  // The floor is frictionless, so what stops the crate is its own default friction. The ice has
  // none and keeps its speed.
  AddFloor().Get<Collider>().SetSurface({.friction = 0});
  RigidBody& ball = AddBall({0, 1, 5}, {.useGravity = false, .continuous = true});
  ball.GetNode().Get<Collider>().SetSurface({.bounce = 0.5f});
  ball.SetVelocity({0, -100, 0});
  RigidBody& ice = AddBox("Ice", {0, 0.5f, 0}, kOne).Add<RigidBody>();
  ice.GetNode().Get<Collider>().SetSurface({.friction = 0});
  RigidBody& crate = AddBox("Crate", {0, 0.5f, -5}, kOne).Add<RigidBody>();
  ice.SetVelocity({2, 0, 0});
  crate.SetVelocity({2, 0, 0});
  RunSeconds(1);
  // Half of the impact speed of 100 comes back, and without gravity it lasts.
  EXPECT_NEAR(ball.Velocity().y, 50, 1);
  EXPECT_NEAR(ice.Velocity().x, 2, 0.01f);
  EXPECT_NEAR(crate.Velocity().x, 0, 0.01f);
}

TEST_F(BodyTest, AConcaveMeshHoldsABallInsideAndAConvexOneOnTop) {
  // In the open cone with 45-degree walls, a ball of radius 0.5 rests 0.5 * sqrt(2) above the tip.
  // The convex form closes the opening, so the other ball lies on top of it.
  Scene::AddNode("Bowl", {.scale = Vec3(2)}).Add<MeshCollider>({.mesh = FunnelMesh(), .convex = false});
  Scene::AddNode("Plug", {.position = {20, 0, 0}}).Add<MeshCollider>({.mesh = FunnelMesh()});
  RigidBody& inside = AddBall({0.5f, 5, 0});
  RigidBody& onTop = AddBall({20.5f, 5, 0});
  RunSeconds(5);
  EXPECT_THAT(inside.Position(), IsNear(Vec3(0, 0.707f, 0), 0.05f));
  EXPECT_NEAR(onTop.Position().y, 2.5f, 0.02f);
}

TEST_F(BodyTest, DegenerateShapesAndValuesHarmNothing) {
  AddFloor();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Three points on one line enclose neither area nor volume.
  MeshData sliver{{{{0, 0, 0}}, {{1, 0, 0}}, {{2, 0, 0}}}, {0, 1, 2}};
  std::vector<RigidBody*> bodies{
      &AddBall(kUp, {}, 0), &AddBall(kUp, {.mass = 0}), &AddBall(kUp, {.mass = nan}, nan), &AddBall(kUp),
      &AddBall(kUp),        &AddBall({9, 1, 0})};
  Node& needle = Scene::AddNode("Needle", {.position = kUp});
  needle.Add<MeshCollider>({.mesh = MakeMesh(sliver)});
  bodies.push_back(&needle.Add<RigidBody>());
  bodies.push_back(&Scene::AddNode("Shapeless").Add<RigidBody>());
  AddBox("Lost", Vec3(nan), kOne).Add<ContactLog>();
  RunFrames(2);
  // These indices depend on the order of the list above. The bodies get their bad values after
  // they have run normally for two frames.
  bodies[3]->GetNode().SetLocalScale(0);
  bodies[4]->GetNode().SetPosition(Vec3(nan));
  bodies[5]->AddForce(Vec3(kInfinity));
  bodies[5]->SetVelocity({0, -1e12f, 0});
  RunSeconds(2);
  // The length is finite just when no coordinate is NaN or infinite.
  for (const RigidBody* body : bodies) EXPECT_TRUE(std::isfinite(glm::length(body->GetNode().Position())));
  EXPECT_GT(bodies[5]->Position().y, 0);
}

/// Where 300 capsules lie two seconds after they were poured into a pen.
std::vector<Vec3> PourPile(Node& pen, const std::function<void()>& runFrame) {
  // The fixed seed gives both runs the same starting rotations.
  RandomStream random(7);
  for (const Vec3& side : {kRight, kLeft, kForward, kBack, kDown}) {
    // Boxes of size 20 centred 13 away put the inner faces at 3, which leaves a pen 6 wide with an
    // open top.
    pen.AddChild("Side", {.position = side * 13.0f}).Add<BoxCollider>({.size = Vec3(20)});
  }
  for (int i = 0; i < 300; ++i) {
    // Layers of 5 by 5 capsules: i / 25 is a whole number before it is scaled, so 0 to 24 share
    // one height.
    const Vec3 place(i % 5 - 2, i / 25 * 0.7f - 2, i / 5 % 5 - 2);
    Node& capsule = pen.AddChild("Capsule", {.position = place, .euler = random.InSphere() * 180.0f});
    capsule.Add<CapsuleCollider>({.radius = 0.2f, .height = 1});
    capsule.Add<RigidBody>();
  }
  for (int i = 0; i < 100; ++i) runFrame();
  std::vector<Vec3> places;
  for (const RigidBody* body : pen.FindAllInTree<RigidBody>()) places.push_back(body->Position());
  return places;
}

TEST(PhysicsReplayTest, APileFallsTheSameWhereverItsMemoryLiesAndWhateverIsAsked) {
  std::vector<Vec3> results[2];
  std::vector<std::string> clutter;
  for (const int run : {0, 1}) {
    // The clock is declared first because the engine uses it and must be destroyed before it.
    SimulatedClock clock;
    Engine engine(clock, {});
    results[run] = PourPile(Scene::AddNode("Pen"), [&] {
      clock.Advance(Time::kFixedStep);
      engine.RunFrame();
      // The strings grow and outlive the first run, so memory is laid out differently in the
      // second. The raycast adds a query that must not disturb the simulation.
      clutter.emplace_back(clutter.size() * 7, ' ');
      if (run == 1) Physics::Raycast({{0, 9, 0}, kDown});
    });
  }
  // Compared without a tolerance: a difference in the last bit counts as a failure.
  EXPECT_EQ(results[0], results[1]);
  for (const Vec3& place : results[0]) EXPECT_GT(place.y, -2.9f);
}

}  // namespace
}  // namespace zestivo
