/*
 * Drives tweens frame by frame and compares the values they write and the callbacks they run.
 * Sixty frames make a second here, so frame counts stand for exact times. Note() makes callbacks
 * that append to one shared list, which shows both whether and in which order they ran. The later
 * tests cover lifetime: who owns a tween, what ends it, and what a handle does once its tween is
 * gone.
 */
#include "engine/animation/tween.h"

#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Tween::Callback Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  // The node is inactive, so these tests also show that tweens run regardless of that.
  Node& node = Scene::AddNode("Node", {.position = {0.1f, 0.2f, 0.3f}, .active = false});
  std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseIsContinuousFromStartToEnd) {
  // The loop goes by number up to Punch; an ease numbered above it would go untested. Step is left
  // out because it jumps by design.
  for (int i = 0; i <= int(Ease::Punch); ++i) {
    if (Ease(i) == Ease::Step) continue;
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Eased(Ease(i), step / 1000.0f), Eased(Ease(i), (step + 1) / 1000.0f), 0.05f) << i << " at " << step;
    }
  }
  // 1 - 2^(-10 * 0.3) = 1 - 1/8, and below 0.5^4 = 1/16.
  EXPECT_FLOAT_EQ(Eased(Ease::OutExpo, 0.3f), 0.875f);
  EXPECT_FLOAT_EQ(Eased(Ease::InQuart, 0.5f), 0.0625f);
}

TEST_F(TweenTest, EndsExactlyAndOnTimeOnAnInactiveNode) {
  // Adding a scaled difference to the start may round, above all with -1e5 beside small numbers,
  // so the last frame has to write the target itself.
  const Vec3 target(0.7f, -1e5f, 1e-3f);
  const Tween tween = Tween::MoveLocal(node, target, 0.5f).Eased(Ease::OutBack).OnComplete(Note("first"));
  // A second callback joins the first instead of replacing it.
  tween.OnComplete(Note("second"));
  RunFrames(29);
  EXPECT_TRUE(tween.IsActive());
  RunFrames();
  EXPECT_EQ(node.LocalPosition(), target);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLeavesOtherAxesAlone) {
  Tween::MoveX(node, 20, 1).Delay(0.5f).OnStart(Note("start"));
  Tween::MoveY(node, 3, 1);
  RunFrames(29);
  EXPECT_TRUE(notes.empty());
  // The delay is not over yet, so MoveX must start from this 10: halfway to 20 is 15. MoveY writes
  // y alone, which leaves z at 7.
  node.SetPosition({10, 0, 7});
  RunFrames(31);
  EXPECT_THAT(node.Position(), IsNear(Vec3(15, 3, 7), 1e-3f));
  EXPECT_THAT(notes, ElementsAre("start"));
}

TEST_F(TweenTest, RotatesTheShortWayAndFollowsATargetUntilItDies) {
  Node& target = Scene::AddNode("Target");
  // From 350 to 30 the short way is 40 degrees up through 0, so halfway is 370, or 10.
  node.SetEuler({0, 350, 0});
  Tween::Rotate(node, {0, 30, 0}, 1);
  Tween::Move(node, target, 1);
  target.SetPosition({4, 0, 0});
  RunFrames(30);
  EXPECT_NEAR(node.Euler().y, 10, 0.01f);
  // With its target gone the tween still finishes, at the last place the target had.
  target.Destroy();
  RunFrames(30);
  EXPECT_EQ(node.Position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, PingPongReturnsAndRepeatsKeepTheirBeat) {
  // Four legs of a quarter second: up, down, up, down. Frame 45 ends the third, frame 60 the last.
  Tween::Scale(node, 2, 0.25f).PingPong(2).OnComplete(Note("done"));
  int beats = 0;
  // A beat lasts 2.4 frames. Its remainder must carry over to give 1 / 0.04 = 25 beats; rounding
  // each up to 3 frames would give 20.
  const Tween beat = Tween::After(node, 0.04f, [&] { ++beats; }).Loop().CompleteOnEachRepeat();
  RunFrames(45);
  EXPECT_THAT(node.LocalScale(), IsNear(Vec3(2), 1e-3f));
  RunFrames(15);
  EXPECT_EQ(node.LocalScale(), kOne);
  EXPECT_THAT(notes, ElementsAre("done"));
  EXPECT_EQ(beats, 25);
  beat.Cancel(true);
  // The first call completed the tween, so this one finds nothing to complete.
  beat.Cancel(true);
  EXPECT_EQ(beats, 26);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunAtTimeScaleZeroAndNoneWhileSuspended) {
  Time::SetScale(0);
  // Even a delay of zero has to wait while game time stands still.
  Tween::After(node, 0, Note("game"));
  Tween::After(node, 0.1f, Note("unscaled")).Unscaled();
  {
    const Suspension suspension;
    RunSeconds(1);
    EXPECT_TRUE(notes.empty());
  }
  RunSeconds(1);
  EXPECT_THAT(notes, ElementsAre("unscaled"));
}

TEST_F(TweenTest, PausesAndRetimesWithoutAJump) {
  float value = 0;
  const Tween tween = Tween::Value(node, 0, 1, 1, [&](float now) { value = now; });
  RunFrames(30);
  tween.Pause();
  RunFrames(60);
  // Progress stays at one half when the duration changes; 30 frames of the new 120 add a quarter.
  tween.Resume().SetDuration(2);
  RunFrames(30);
  EXPECT_NEAR(value, 0.75f, 1e-3f);
}

TEST_F(TweenTest, DiesSilentlyWithItsOwnerAndItsHandleNeverReachesANewerOne) {
  const Tween orphan = Tween::After(node.Add<Component>(), 0.1f, Note("orphan"));
  node.ComponentAt(0).Destroy();
  RunFrames(2);
  Tween::After(node, 0.1f, Note("newer"));
  // Completing through a stale handle must not run the orphan's callback late.
  orphan.Pause().Cancel(true);
  RunSeconds(1);
  EXPECT_THAT(notes, ElementsAre("newer"));
}

TEST_F(TweenTest, CallbacksMayCancelStartAndThrow) {
  Tween::After(node, 0, [&] {
    Tween::CancelAll(node);
    // Starting many tweens from inside a callback changes the set being updated. They wait for the
    // next frame, despite their zero delay.
    for (int i = 0; i < 100; ++i) Tween::After(node, 0, {});
    Tween::After(node, 0, Note("next frame"));
    throw std::runtime_error("oops");
  }).OnComplete(Note("appended"));
  Tween::After(node, 0, Note("cancelled"));
  // The throw ends this tween, so two frames yield one exception from it and one from the callback
  // above.
  Tween::Value(Scene::Root(), 0, 1, 1, [](float) { throw std::runtime_error("once"); });
  RunFrames();
  EXPECT_THAT(notes, ElementsAre("appended"));
  RunFrames();
  EXPECT_THAT(notes, ElementsAre("appended", "next frame"));
  EXPECT_EQ(TakeExceptions().size(), 2u);
}

TEST_F(TweenTest, OwnerlessTweensEndWithTheirAdopterAlone) {
  // Started before there is an adopter, so CancelAdopted() does not touch it. The adopted one in
  // turn survives CancelAll(), which goes by owner.
  Tween::After(0.1f, Note("before"));
  Tween::SetAdopter(node);
  const Tween adopted = Tween::After(0.1f, Note("adopted"));
  Tween::CancelAll(node);
  EXPECT_TRUE(adopted.IsActive());
  Tween::After(node, 0.1f, Note("owned"));
  Tween::CancelAdopted(node);
  RunSeconds(1);
  EXPECT_THAT(notes, ElementsAre("before", "owned"));
}

}  // namespace
}  // namespace zestivo
