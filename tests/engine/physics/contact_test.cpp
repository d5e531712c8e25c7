/*
 * Records the contact events of colliders in a ContactLog and compares the exact sequence, then
 * checks which pairs may pass through one another. Events are listed from the listener's side and
 * name the other node. Several tests change the scene while a contact exists or is being reported,
 * since the engine has to keep its list of pairs true through that.
 */
#include "engine/physics/ignored_layers.h"
#include "tests/engine/physics/physics_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ContactTest = PhysicsTest;

TEST_F(ContactTest, TriggersNeedNoBodyAndTellBothSidesOnce) {
  for (const bool visitorIsTrigger : {false, true}) {
    auto& zone = AddBox("Zone", kZero, kOne, true).Add<ContactLog>();
    auto& visitor = AddBox("Visitor", {3, 0, 0}, kOne, visitorIsTrigger).Add<ContactLog>();
    RunFrames(2);
    // Boxes of size 1 overlap while their centres are less than 1 apart, so 0.9 enters and 1.1
    // exits.
    visitor.GetNode().SetPosition({0.9f, 0, 0});
    RunFrames(4);
    visitor.GetNode().SetPosition({1.1f, 0, 0});
    RunFrames(2);
    EXPECT_THAT(zone.events, ElementsAre("enter Visitor", "exit Visitor"));
    EXPECT_THAT(visitor.events, ElementsAre("enter Zone", "exit Zone"));
    EXPECT_EQ(zone.stays, 3);
    zone.GetNode().Destroy();
    visitor.GetNode().Destroy();
    RunFrames();
  }
}

TEST_F(ContactTest, AnOverlapAtSpawnOrEnablingOrGrowthEnters) {
  Node& zone = Scene::AddNode("Zone");
  auto& sphere = zone.Add<SphereCollider>({.radius = 1, .trigger = true});
  auto& log = zone.Add<ContactLog>();
  AddBox("Near", kZero, kOne);
  AddBox("Far", {5, 0, 0}, kOne);
  RunFrames(2);
  // Switching off and on between frames counts as a fresh overlap: a second enter, with no exit
  // before it.
  sphere.SetEnabled(false);
  sphere.SetEnabled(true);
  RunFrames(2);
  // The far box begins at x = 4.5, within reach of the new radius.
  sphere.SetRadius(6);
  RunFrames(2);
  EXPECT_THAT(log.events, ElementsAre("enter Near", "enter Near", "enter Far"));
}

TEST_F(ContactTest, ListenersMayDisableReparentDestroyAndThrow) {
  auto& zone = AddBox("Zone", kZero, Vec3(20), true).Add<ContactLog>();
  // References that notice destruction, because the reaction below destroys one of the logs'
  // nodes.
  std::vector<Ref<ContactLog>> balls;
  for (int i = 0; i < 4; ++i) balls.emplace_back(AddBall({i * 2, 0, 0}).GetNode().Add<ContactLog>());
  zone.reaction = [&](Collider& other) {
    if (zone.events.size() == 1) {
      other.SetEnabled(false);
      // Ball 1 overlaps too, but its event has not been delivered yet and must now be dropped.
      balls[1]->GetNode().SetActive(false);
    } else if (zone.events.size() == 2) {
      other.GetNode().SetParent(zone.GetNode());
      // The ball is taken into the zone's own tree and loses its body, all while its event is
      // being delivered.
      other.Body()->Destroy();
    } else {
      other.GetNode().Destroy();
      throw std::runtime_error("Oops");
    }
  };
  RunFrames(3);
  EXPECT_EQ(zone.events.size(), 3u);
  // Disabling the first ball from the zone's side does not keep the ball from hearing of the same
  // contact.
  EXPECT_THAT(balls[0]->events, ElementsAre("enter Zone"));
  EXPECT_THAT(balls[1]->events, IsEmpty());
  EXPECT_FALSE(balls[3]);
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(ContactTest, APinnedSleepingBallHearsThePinLeave) {
  Node& pin = AddBox("Pin", {0, -0.1f, 0}, {2, 0.2f, 1});
  // The ball hovers 0.005 above the pin, which still has to count as touching.
  auto& log = AddBall({0, 0.505f, 0}, {.frozenPosition = kAllAxes}).GetNode().Add<ContactLog>();
  RunSeconds(2);
  EXPECT_THAT(log.normal, IsNear(kUp, 1e-3f));
  // Two seconds make about 100 steps, and the stays go on even if the ball has fallen asleep.
  EXPECT_GT(log.stays, 95);
  for (int i = 0; i < 30; ++i) {
    pin.MoveBy(kRight * 0.1f);
    RunFrames();
  }
  EXPECT_THAT(log.events, ElementsAre("hit Pin", "part Pin"));
}

TEST_F(ContactTest, IgnoringAPairSparesTheRestOfTheBody) {
  auto& floor = AddFloor().Get<Collider>();
  Node& stack = AddBall({0, 0.5f, 0}, {.frozenRotation = kAllAxes}).GetNode();
  stack.AddChild("Top", {.position = kUp}).Add<SphereCollider>();
  RunSeconds(2);
  floor.IgnoreCollision(stack.Get<Collider>());
  RunSeconds(2);
  // The lower sphere sinks through the floor until the upper one, 1 above it, rests at 0.5. The
  // frozen rotation keeps the stack upright.
  EXPECT_NEAR(stack.Position().y, -0.5f, 0.03f);
}

TEST_F(ContactTest, IgnoredLayersLastAsLongAsTheirLevel) {
  AddFloor().SetLayer(9);
  Node& level = Scene::AddNode("Level");
  level.Add<IgnoredLayers>({{{9, kDefaultLayer}}});
  RigidBody& ghost = AddBall(kUp);
  RunSeconds(1);
  // Destroying the level takes its rule along, so the next ball lands on the floor.
  level.Destroy();
  RigidBody& solid = AddBall(kUp);
  RunSeconds(1);
  EXPECT_LT(ghost.Position().y, -5);
  EXPECT_GT(solid.Position().y, 0.4f);

  solid.GetNode().SetLayer(3);
  // The floor's layer now stands second in the pair, which must work as well as first. The ball
  // already lies on the floor when the rule begins.
  Scene::AddNode("Next level").Add<IgnoredLayers>({{{3, 9}}});
  RunSeconds(1);
  EXPECT_LT(solid.Position().y, -2);
}

}  // namespace
}  // namespace zestivo
