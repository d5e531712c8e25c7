/*
 * Drives an Animator through simulated frames, 60 to a second, and compares the animated position,
 * the states entered and the events raised with values worked out by hand. The tests share a
 * one-second clip that slides a child node, and a list that collects event names in the order they
 * arrive.
 */
#include "engine/animation/animator.h"

#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    animator.EventReached.Connect([this](const std::string& key) { events.push_back(key); });
  }

  // X is ten times the clip's time in seconds. The part rests at -1, a value outside the clip, so
  // a test can tell the rest pose from the clip's start at 0.
  Clip Slide() { return Clip(1).Position(part, {{0, kZero}, {1, {10, 0, 0}}}); }
  float X() const { return part.LocalPosition().x; }

  Node& node = Scene::AddNode("Node");
  Node& part = node.AddChild("Part", {.position = {-1, 0, 0}});
  Animator& animator = node.Add<Animator>();
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatUsesItAndIsUsedOnce) {
  std::vector<std::string> entered;
  animator.StateEntered.Connect([&](const std::string& state) { entered.push_back(state); });
  animator.AddState("Intro", Clip(0.5f)).Then("Idle");
  animator.AddState("Idle").OnTrigger("Go", "Slide");
  animator.AddState("Slide", Slide().Event(0, "begun").Event(1, "ended")).Then("Idle");
  // Set during Intro, which has no use for it, so it must be kept until Idle.
  animator.SetTrigger("Go");
  RunFrames(60);
  // After one second, Intro has taken 0.5 s and Slide has run for the other 0.5 s.
  EXPECT_NEAR(X(), 5, 1e-3f);
  RunFrames(120);
  EXPECT_THAT(entered, ElementsAre("Intro", "Idle", "Slide", "Idle"));
  EXPECT_THAT(events, ElementsAre("begun", "ended"));
  EXPECT_EQ(X(), -1);
}

TEST_F(AnimatorTest, AFloatHoldsAndReversesTheClipWithItsEvents) {
  animator.AddState("Slide", Slide().Event(0.2f, "a").Event(0.4f, "b").Event(1, "end")).SpeedFrom("Speed");
  // A float that was never set counts as 0, so the clip stands at its start.
  RunFrames(10);
  EXPECT_EQ(X(), 0);
  animator.SetFloat("Speed", 1);
  RunSeconds(3);
  EXPECT_EQ(X(), 10);
  animator.SetFloat("Speed", -2);
  // At speed -2 the way back takes 0.5 s. It passes 0.4 and then 0.2, so the events come in
  // reverse, and "end" is not raised again.
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(events, ElementsAre("a", "b", "end", "b", "a"));
}

TEST_F(AnimatorTest, ALoopRaisesEachEventOncePerLapInBothDirections) {
  animator.AddState("Loop", Slide().Event(0, "start").Event(0.5f, "half").Event(1, "end").Looping());
  // 100 frames are 1.67 laps. The 80 frames backwards then lead from 0.67 past 0.5 and 0, and from
  // 1 down past 0.5 to 0.33.
  RunFrames(100);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("start", "half", "end", "start", "half"));
  animator.Speed = -1;
  RunFrames(80);
  EXPECT_THAT(events, ElementsAre("half", "start", "end", "half"));
}

TEST_F(AnimatorTest, AnyStateBoolEntersOnceAndCrossFades) {
  animator.AddState("Idle");
  animator.AddState("Far", Clip(2).Position(part, Vec3(9, 0, 0))).OnBool("Far", false, "Idle", 1);
  animator.AnyState().OnBool("Far", true, "Far", 1);
  animator.SetBool("Far", true);
  RunFrames(30);
  // Halfway through the one-second fade from -1 to 9. The bool is still true, and entering Far
  // again on each frame would keep the clip's time below near 0.
  EXPECT_NEAR(X(), 4, 1e-2f);
  EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-3f);
  animator.SetBool("Far", false);
  RunFrames(30);
  // The way back fades from the 4 that was showing, not from 9: halfway between 4 and -1 is 1.5.
  EXPECT_NEAR(X(), 1.5f, 1e-2f);
  RunFrames(31);
  EXPECT_EQ(X(), -1);
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivationResetsEvenThen) {
  animator.AddState("Idle").OnTrigger("Go", "Slide");
  animator.AddState("Slide", Slide());
  animator.Play("Slide", 0.5f);
  // Left pending on purpose: if deactivation did not clear it, Idle would go on to Slide at the
  // end.
  animator.SetTrigger("Go");
  animator.SetEnabled(false);
  RunFrames(10);
  EXPECT_EQ(X(), 5);

  node.SetActive(false);
  EXPECT_EQ(X(), -1);
  animator.SetEnabled(true);
  node.SetActive(true);
  RunFrames(10);
  EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, ActivationShowsTheFirstPoseAtOnceAndAnEventMayDeactivate) {
  node.SetActive(false);
  animator.RunsOn = Timeline::Unscaled;
  animator
      .AddState("Open", Slide().Scale(part, {{0, 0}, {1, 1}}).Call(1, [&] { node.SetActive(false); }).Event(1, "late"))
      .Then("Missing");
  Time::SetScale(0);
  node.SetActive(true);
  // No frame has run yet, so activation itself must have applied the pose at time 0.
  EXPECT_EQ(part.LocalScale(), kZero);
  RunSeconds(2);
  EXPECT_FALSE(node.IsActive());
  EXPECT_EQ(X(), -1);
  // "late" shares its time with the call that deactivates the node, and must not follow it.
  EXPECT_TRUE(events.empty());
  EXPECT_THROW(animator.Play("Missing"), std::out_of_range);
}

TEST_F(AnimatorTest, SwitchesNodesAndSurvivesLosingOne) {
  Node& lamp = node.AddChild("Lamp");
  animator.AddState("Blink", Slide().Active(lamp, {{0, false}, {0.5f, true}}).Looping());
  // The clip still has a track for this node and has to go on without it.
  part.Destroy();
  // 29 frames are 0.48 s, just short of the switch at 0.5 s; two more pass it.
  RunFrames(29);
  EXPECT_FALSE(lamp.IsActive());
  RunFrames(2);
  EXPECT_TRUE(lamp.IsActive());
}

}  // namespace
}  // namespace zestivo
