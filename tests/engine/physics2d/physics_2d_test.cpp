/*
 * Drops balls onto an edge line in 2D physics and checks where they come to rest and what both
 * sides hear. The ground, its line and its listener belong to the fixture, so each test starts
 * with them in the scene, and some switch the ground off to let things fall or drift freely.
 * Resting heights are the line's height plus the ball's radius. Listeners keep their events in
 * order, and the tests compare whole lists, so a repeated event fails a test just as a missing one
 * does.
 */
#include "engine/physics2d/physics_2d.h"

#include "engine/core/time.h"
#include "engine/physics/ignored_layers.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/contact_listener_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

/// Notes what its node's colliders hear, as "enter Other" and so on.
class Ear final : public Component, public ContactListener2D {
 public:
  std::vector<std::string> heard;
  Vec2 lastNormal{0};

 private:
  void OnTriggerEnter2D(Collider2D& other) override { heard.push_back("trigger " + other.GetNode().Name()); }
  void OnTriggerExit2D(Collider2D& other) override { heard.push_back("untrigger " + other.GetNode().Name()); }
  void OnCollisionEnter2D(const Contact2D& contact) override {
    heard.push_back("enter " + contact.other.GetNode().Name());
    lastNormal = contact.normal;
  }
  void OnCollisionExit2D(const Contact2D& contact) override {
    heard.push_back("exit " + contact.other.GetNode().Name());
  }
};

class Physics2DTest : public EngineTest {
 protected:
  Node& AddBall(std::string name, Vec3 position, RigidBody2D::Settings settings = {}) {
    Node& ball = Scene::AddNode(std::move(name), {.position = position});
    ball.Add<RigidBody2D>(settings);
    ball.Add<CircleCollider2D>({.radius = 0.5f});
    return ball;
  }

  // Members are set up in this order, and the line and the listener are built from the ground
  // node, so it has to come first. Its depth of 3 differs from that of the balls, which must not
  // matter in 2D.
  Node& ground = Scene::AddNode("Ground", {.position = {0, -1, 3}});
  EdgeCollider2D& floor = ground.Add<EdgeCollider2D>({.points = {{-10, 0}, {10, 0}}});
  Ear& groundEar = ground.Add<Ear>();
};

TEST_F(Physics2DTest, ABallFallsOntoALineAndBothSidesHearItOnce) {
  Node& ball = AddBall("Ball", {0, 3, 5});
  Ear& ballEar = ball.Add<Ear>();
  RunSeconds(0.5);
  // Free fall: half of g t squared.
  EXPECT_NEAR(ball.Position().y, 3 - 0.5f * 9.81f * 0.25f, 0.1f);
  EXPECT_EQ(ball.Position().z, 5);

  RunSeconds(2);
  // The line lies at -1 and the radius is 0.5, so the ball rests at -0.5.
  EXPECT_NEAR(ball.Position().y, -0.5f, 0.02f);
  EXPECT_THAT(ballEar.heard, ElementsAre("enter Ground"));
  EXPECT_THAT(groundEar.heard, ElementsAre("enter Ball"));
  // Each listener gets the normal that points towards itself: up for the ball, down for the
  // ground.
  EXPECT_THAT(ballEar.lastNormal, IsNear(Vec2(0, 1), 1e-3f));
  EXPECT_THAT(groundEar.lastNormal, IsNear(Vec2(0, -1), 1e-3f));
  EXPECT_EQ(ball.Get<CircleCollider2D>().Body(), &ball.Get<RigidBody2D>());
  EXPECT_EQ(floor.Body(), nullptr);
}

TEST_F(Physics2DTest, ATriggerHearsABallPassAndItsBodyHearsForAChildCollider) {
  Node& gate = Scene::AddNode("Gate", {.position = {0, 1, 0}});
  gate.Add<BoxCollider2D>({.size = {4, 0.5f}, .trigger = true});
  Ear& gateEar = gate.Add<Ear>();

  Node& cart = Scene::AddNode("Cart", {.position = {0, 4, 0}});
  cart.Add<RigidBody2D>();
  Ear& cartEar = cart.Add<Ear>();
  Node& wheel = cart.AddChild("Wheel", {.position = {1, 0, 0}});
  wheel.Add<CircleCollider2D>({.radius = 0.25f});
  // The wheel would otherwise land on the line at -1, and the cart would hear an enter from the
  // ground, which the exact list below rules out.
  ground.SetActive(false);

  RunSeconds(1.5);
  EXPECT_LT(wheel.Position().y, 0);
  EXPECT_THAT(gateEar.heard, ElementsAre("trigger Wheel", "untrigger Wheel"));
  // The cart has no collider of its own; it hears the gate through the wheel, because the body
  // that carries the wheel sits on the cart's node.
  EXPECT_THAT(cartEar.heard, ElementsAre("trigger Gate", "untrigger Gate"));
}

TEST_F(Physics2DTest, RebuildingTheLineWakesTheBallThatRestsOnIt) {
  Node& ball = AddBall("Ball", {0, 0, 0});
  RigidBody2D& body = ball.Get<RigidBody2D>();
  RunSeconds(3);
  // A ball still awake would fall by itself, and the test would say nothing about waking.
  ASSERT_FALSE(body.IsAwake());

  // The line moves away below the ball, as a dug floor does.
  floor.SetPoints({{-10, -3}, {10, -3}});
  RunSeconds(2);
  EXPECT_NEAR(ball.Position().y, -3.5f, 0.02f);
}

TEST_F(Physics2DTest, ABodyThatStopsBeingSimulatedStaysWithoutAnExit) {
  Node& ball = AddBall("Ball", {0, 0, 0});
  Ear& ballEar = ball.Add<Ear>();
  RunSeconds(1);
  RigidBody2D& body = ball.Get<RigidBody2D>();
  body.SetSimulated(false);
  ball.SetPosition({2, 5, 0});
  RunSeconds(1);
  EXPECT_THAT(ball.Position(), IsNear(Vec3(2, 5, 0), 1e-5f));
  EXPECT_THAT(ballEar.heard, ElementsAre("enter Ground"));

  body.SetSimulated(true);
  RunSeconds(0.2);
  EXPECT_LT(ball.Position().y, 5);
}

TEST_F(Physics2DTest, AShapeChangedWhileItsBodyIsNotSimulatedTakesEffectWhenItIsAgain) {
  Node& ball = AddBall("Ball", {0, 3, 0});
  RigidBody2D& body = ball.Get<RigidBody2D>();
  RunFrames();
  body.SetSimulated(false);
  // With radius 1 the ball rests at -1 + 1 = 0; the old radius would leave it at -0.5.
  ball.Get<CircleCollider2D>().SetRadius(1);
  RunSeconds(0.5);
  EXPECT_THAT(ball.Position(), IsNear(Vec3(0, 3, 0), 1e-5f));

  body.SetSimulated(true);
  RunSeconds(2);
  EXPECT_NEAR(ball.Position().y, 0, 0.02f);
}

TEST_F(Physics2DTest, MovingTheNodeTeleportsTheBodyAndKeepsItsVelocity) {
  ground.SetActive(false);
  Physics2D::SetGravity({0, 0});
  Node& ball = AddBall("Ball", {0, 0, 0});
  RigidBody2D& body = ball.Get<RigidBody2D>();
  RunFrames();
  body.SetVelocity({2, 0});
  RunSeconds(1);
  EXPECT_NEAR(ball.Position().x, 2, 0.05f);
  ball.SetPosition({-5, 1, 0});
  RunSeconds(0.5);
  // Half a second at speed 2 adds 1 to the new x: -5 + 1 = -4.
  EXPECT_THAT(ball.Position(), IsNear(Vec3(-4, 1, 0), 0.05f));
  EXPECT_THAT(body.Velocity(), IsNear(Vec2(2, 0), 1e-4f));
}

TEST_F(Physics2DTest, ABallThatRestedFallsAgainWhenItsNodeIsMovedUp) {
  Node& ball = AddBall("Ball", {0, 0, 0});
  RunSeconds(3);
  ASSERT_FALSE(ball.Get<RigidBody2D>().IsAwake());
  ball.SetPosition({0, 4, 0});
  RunSeconds(2);
  EXPECT_NEAR(ball.Position().y, -0.5f, 0.02f);
}

TEST_F(Physics2DTest, IgnoredLayersPassThroughEachOtherAndTimeScaleZeroHoldsEverything) {
  ground.SetLayer(9);
  Node& rules = Scene::AddNode("Rules");
  rules.Add<IgnoredLayers>({.pairs = {{9, 10}}});
  Node& ghost = AddBall("Ghost", {-2, 1, 0});
  ghost.SetLayer(10);
  Node& ball = AddBall("Ball", {2, 1, 0});
  RunSeconds(1.5);
  EXPECT_LT(ghost.Position().y, -2);
  EXPECT_NEAR(ball.Position().y, -0.5f, 0.02f);
  EXPECT_THAT(groundEar.heard, ElementsAre("enter Ball"));

  // The ghost is still falling at this point, so an exactly equal position a second later shows
  // that nothing was stepped.
  Time::SetScale(0);
  const Vec3 held = ghost.Position();
  RunSeconds(1);
  EXPECT_EQ(ghost.Position(), held);
}

TEST_F(Physics2DTest, AnInterpolatedBodyIsShownBetweenItsSteps) {
  ground.SetActive(false);
  Physics2D::SetGravity({0, 0});
  Node& ball = AddBall("Ball", {0, 0, 0}, {.interpolate = true});
  RunFrames();
  ball.Get<RigidBody2D>().SetVelocity({1, 0});
  std::set<float> shown;
  for (int frame = 0; frame < 12; ++frame) {
    RunFrames();
    shown.insert(ball.Position().x);
  }
  // Twelve frames of a sixtieth cover ten steps; without interpolation two frames would show the same place.
  EXPECT_EQ(shown.size(), 12u);
}

}  // namespace
}  // namespace zestivo
