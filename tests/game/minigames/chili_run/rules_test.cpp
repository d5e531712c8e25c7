/*
 * Plays the real tracks with a simulated finger and simulated time. Play boots the game and
 * connects its signals to the fixture's vectors; a test then presses to start the run, drags to
 * steer, lets time pass, and compares those vectors and the state of the player and its movement
 * with what it expects. The runner is carried towards -z by the forward object, while the body
 * moves sideways within it. Play has to come first, because the accessors reach into the manager
 * of the running game.
 */
#include "engine/input/pointer_router.h"
#include "engine/physics/colliders.h"
#include "engine/platform/haptics.h"
#include "game/minigames/chili_run/chili_run_minigame_manager.h"
#include "game/minigames/chili_run/levels.h"
#include "game/minigames/chili_run/template.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::chili_run {
namespace {

using testing::ElementsAre;

// The middle of a screen 1080 pixels wide, which leaves 540 pixels for a drag to either side.
constexpr Vec2 kFingerHome{540, 700};

/// The real tracks, steered by a finger.
class ChiliRunTest : public FrameworkTest {
 protected:
  // The signals are connected after the two seconds of start-up, so what was raised before then is
  // not recorded.
  void Play(std::string_view order) {
    Boot(Template(), order);
    RunSeconds(2);
    Manager().Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    Manager().Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
    Haptics::Get().Played.Connect([this](const HapticEffect& effect) { haptics.push_back(effect.kind); });
    Player().CharacterAnimator().StateEntered.Connect([this](const std::string& state) { acted.push_back(state); });
  }

  static ChiliRunMinigameManager& Manager() {
    // A cast to a reference throws std::bad_cast if another game's manager is the current one, so
    // a wrong boot fails at once.
    return dynamic_cast<ChiliRunMinigameManager&>(*MiniGameSystemManager::CurrentMiniGameManager);
  }
  static ChiliRunPlayerController& Player() { return Manager().GamePlay().Player(); }
  static ChiliRunMovement& Movement() { return Player().Movement(); }
  static const Node& Body() { return Movement().MovingObject(); }
  static const Node& Forward() { return Movement().ForwardObject(); }
  static Node& Rig() { return *Manager().GetNode().FindDescendant("CameraRig"); }
  static bool TrailShown() { return Manager().GetNode().FindDescendant("FireTrail")->IsActive(); }

  void Press() {
    PointerRouter::Press(0, kFingerHome);
    RunFrames();
  }
  /// Drags the pressed finger sideways by that many pixels, in one frame.
  void DragBy(float pixels) {
    // The router takes absolute positions, so the finger's place is kept between drags: two drags
    // of -250 go from 540 to 290 and then to 40.
    _finger.x += pixels;
    PointerRouter::Move(0, _finger);
    RunFrames();
  }
  /// Longer than `RunUntil` waits: a cool run takes 15 seconds.
  void RunToTheFinish() {
    // Looks once a second, so the run may have been over for up to about a second when this
    // returns.
    for (int second = 0; second < 30 && !Movement().IsMovementFinish(); ++second) RunSeconds(1);
    ASSERT_TRUE(Movement().IsMovementFinish());
  }

  std::vector<int> scores;
  std::vector<bool> finishes;
  std::vector<HapticKind> haptics;
  std::vector<std::string> acted;

 private:
  Vec2 _finger = kFingerHome;
};

TEST_F(ChiliRunTest, TheRunWaitsForAPressAndTheDragOfThatTouchAlreadySteers) {
  Play("Qa");
  const Vec3 start = Forward().Position();
  RunSeconds(1);
  EXPECT_EQ(Forward().Position(), start);
  EXPECT_FALSE(Movement().IsRunning());

  // Goes to the router directly, as Press() would run a frame before the drag. Here the press and
  // the first move arrive in the same frame, and the move must still count.
  PointerRouter::Press(0, kFingerHome);
  DragBy(-216);  // A fifth of the screen to the left.
  EXPECT_TRUE(Movement().IsRunning());
  // 216 of 1080 pixels is 0.2 of the width, so the target is 20 times the sensitivity. It is
  // positive because left on the screen is +x.
  EXPECT_NEAR(Movement().TargetX(), 0.2f * 100 * Movement().Sensitivity(), 1e-4f);
  RunSeconds(0.5);
  EXPECT_LT(Forward().Position().z, start.z - 4);
  EXPECT_GT(Body().LocalPosition().x, 0.9f * Movement().TargetX());
  // The camera rig follows the run forwards but not the body's move sideways.
  EXPECT_EQ(Rig().Position(), Vec3(0, 0, Forward().Position().z));
}

TEST_F(ChiliRunTest, TheHandShowsASwipeUntilTheFirstPress) {
  remote.Set("TutorialHandGames", "Q");
  Play("Qa");
  const auto handShown = [] { return Scene::Root().FindDescendant("TutorialHandOverlay")->Child(0).IsActiveInScene(); };
  RunUntil(handShown);
  Press();
  // Thirty looks over three seconds also catch a hand that comes back later.
  for (int i = 0; i < 30; ++i) {
    RunSeconds(0.1);
    ASSERT_FALSE(handShown()) << i;
  }
}

TEST_F(ChiliRunTest, TheBodyKeepsWithinTheClampsAndOnlyMovesSideways) {
  Play("Qb");
  Press();
  const Vec3 start = Body().LocalPosition();
  // Far beyond the clamps, from the middle of the screen to its left edge, then to its right edge.
  for (const auto& [drag, clamp] : {std::pair(-500.0f, Movement().RightClamp()), {1000.0f, Movement().LeftClamp()}}) {
    // Halving the drag keeps the finger on the screen while it takes two frames: 540, 290, 40 to
    // the left, then 540 and 1040 to the right.
    DragBy(drag / 2);
    DragBy(drag / 2);
    // The target is clamped exactly, whereas the body eases towards it and is only near it after
    // half a second.
    EXPECT_EQ(Movement().TargetX(), clamp);
    RunSeconds(0.5);
    EXPECT_NEAR(Body().LocalPosition().x, clamp, 0.01f);
    EXPECT_EQ(Body().LocalPosition().y, start.y);
    EXPECT_EQ(Body().LocalPosition().z, start.z);
  }
}

TEST_F(ChiliRunTest, ChiliesHeatTheRunnerUpAndYogurtCoolsItDown) {
  Play("Qa");
  using enum CollectibleType;
  using enum Mode;
  // Taken while the runner is still cool, so it is the speed of level 0; level 2 is then expected
  // at base + 10.
  const float base = Movement().ForwardSpeed();
  // The rows are one sequence, not separate cases, because the mode, speed and trail carry over.
  // LowAci gives speed level 1 from cool, but leaves it at 2 after ZehirAci, so reordering the
  // rows changes what is expected.
  const struct {
    CollectibleType taken;
    Mode mode;
    int speedLevel;
    bool trail;
    std::vector<std::string> acts;
    HapticKind haptic;
  } steps[] = {
      {LowAci, Firing, 1, false, {"Fire"}, HapticKind::RigidImpact},
      {LowAci, Firing, 1, false, {}, HapticKind::RigidImpact},  // Already firing: only the haptic.
      {ZehirAci, MuchFiring, 2, true, {"Fire"}, HapticKind::RigidImpact},
      {ZehirAci, MuchFiring, 2, true, {}, HapticKind::RigidImpact},
      {LowAci, Firing, 2, true, {"Fire"}, HapticKind::RigidImpact},  // A very hot run keeps its speed and trail.
      {Ayran, Cooled, 0, false, {"Cool"}, HapticKind::SoftImpact},
      {Ayran, Cooled, 0, false, {"Cool"}, HapticKind::SoftImpact},  // Also when cool already.
  };
  for (const auto& step : steps) {
    acted.clear();
    haptics.clear();
    // Calls the reaction directly, so the result does not depend on where the runner is on the
    // track.
    Player().ReactToCollectible(step.taken);
    RunSeconds(1);
    SCOPED_TRACE(static_cast<int>(step.taken));
    EXPECT_EQ(Player().Mode(), step.mode);
    EXPECT_EQ(Movement().SpeedLevel(), step.speedLevel);
    EXPECT_EQ(Movement().ForwardSpeed(), base + 5.0f * static_cast<float>(step.speedLevel));
    EXPECT_EQ(TrailShown(), step.trail);
    // Keeps the states entered before the first "Idle", which follows the act. If no state was
    // entered, the range is empty and matches a row without acts.
    EXPECT_EQ(std::vector(acted.begin(), std::ranges::find(acted, "Idle")), step.acts);
    EXPECT_THAT(haptics, ElementsAre(step.haptic));
  }
}

TEST_F(ChiliRunTest, WhatTheRunnerRunsIntoOnTheTrackIsTakenAndChangesItsMode) {
  Play("Qa");
  const std::vector<ChiliRunCollectibles*> all = Manager().GetNode().FindAllInTree<ChiliRunCollectibles>();
  // The comparison is turned round, so the minimum is the pickup with the largest z, the first one
  // met on a run towards -z.
  const auto first = std::ranges::min_element(
      all, [](auto* a, auto* b) { return a->GetNode().Position().z > b->GetNode().Position().z; });
  ASSERT_EQ((*first)->Type, CollectibleType::LowAci);
  // It lies in the middle, so the runner meets it without steering.
  ASSERT_EQ((*first)->GetNode().Position().x, 0);
  Press();
  RunUntil([&] { return Player().CurrentCollectible() == *first; });
  EXPECT_EQ(Player().Mode(), Mode::Firing);
  RunSeconds(0.5);
  EXPECT_EQ((*first)->GetNode().Child(0).Child(0).LocalScale(), kZero) << "its clip hides it";
}

TEST_F(ChiliRunTest, EachTrackHasOneFinishLineAcrossTheWholeSteeringRangeBeyondAllThereIsToTake) {
  Play("Qa Qb Qc");
  for (int variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    std::vector<const Collider*> lines;
    for (const Collider* collider : Manager().GetNode().FindAllInTree<Collider>()) {
      if (collider->GetNode().Layer() == kFinishLineLayer) lines.push_back(collider);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]->IsTrigger());
    const Bounds line = lines[0]->WorldBounds();
    // The farthest the body's edge can get from the middle. The line must span this on both sides,
    // or a runner at a clamp could pass beside it.
    const float reach = Movement().RightClamp() + Body().Get<SphereCollider>().Radius();
    EXPECT_LE(line.min.x, -reach);
    EXPECT_GE(line.max.x, reach);
    // With clamps that mirror each other, one reach serves for both sides.
    EXPECT_EQ(Movement().LeftClamp(), -Movement().RightClamp());
    EXPECT_TRUE(Body().IsWithin(Forward())) << "what is carried forward is what touches";
    for (const ChiliRunCollectibles* pickup : Manager().GetNode().FindAllInTree<ChiliRunCollectibles>()) {
      // The run goes towards -z, so a larger z means that the pickup comes before the line.
      EXPECT_GT(pickup->GetNode().Position().z, line.max.z);
      EXPECT_LE(std::abs(pickup->GetNode().Position().x), Movement().RightClamp());
    }
    if (variant < 2) FinishLevel();
  }
}

TEST_F(ChiliRunTest, TheFinishLinePays180OnceAndEndsTheGameASecondLater) {
  Play("Qc");
  Press();
  RunToTheFinish();
  EXPECT_FALSE(Movement().IsRunning());
  const float targetX = Movement().TargetX();
  DragBy(-400);
  EXPECT_EQ(Movement().TargetX(), targetX) << "drags after the finish line change nothing";

  RunUntil([this] { return !scores.empty(); });
  EXPECT_THAT(scores, ElementsAre(ChiliRunMinigameManager::kPoints));
  EXPECT_TRUE(std::ranges::find(acted, "Finish") != acted.end());
  const double scoredAt = Time::Now();
  RunUntil([this] { return !finishes.empty(); });
  // The tolerance allows for time that advances in whole frames.
  EXPECT_NEAR(Time::Now() - scoredAt, ChiliRunMinigameManager::kFinishDelay, 0.05);
  EXPECT_THAT(finishes, ElementsAre(true));
  EXPECT_THAT(scores, ElementsAre(ChiliRunMinigameManager::kPoints));
}

TEST_F(ChiliRunTest, ASecondFinishVolumeOrAFinishReportedAgainPaysNothingMore) {
  Play("Qa");
  // Another finish line just past the first, and the finish reported again as a looping clip would.
  Node& track = *Manager().GamePlay().CurrentArrangement();
  // 1.2 further along -z than the finish distance. The box is 1 deep, so it begins 0.7 past that
  // distance and the runner can touch it just after the first line.
  Node& again =
      track.AddChild("SecondFinish", {.position = {0, 1.5f, -kFinishDistance - 1.2f}, .layer = kFinishLineLayer});
  again.Add<BoxCollider>({.size = {2 * kTrackHalfWidth, 3, 1}, .trigger = true});
  Press();
  RunToTheFinish();
  RunUntil([this] { return !scores.empty(); });
  Manager().GamePlay().FinishGame();
  Manager().GamePlay().FinishGame();
  // Longer than the finish delay, so a second payment set off by the repeated calls would have
  // time to show.
  RunSeconds(2);
  EXPECT_THAT(scores, ElementsAre(ChiliRunMinigameManager::kPoints));
  EXPECT_EQ(std::ranges::count(acted, "Finish"), 1);
}

}  // namespace
}  // namespace zestivo::chili_run
