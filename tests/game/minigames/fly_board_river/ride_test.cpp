/*
 * Rides the fly board levels with a simulated finger and checks steering, hoops, obstacles, retry
 * and the end of the ride. A press sets the rider off along a spline, drags move a target within
 * limits, and the model glides after that target while a second follower carries the camera. Tests
 * position the target with SetOff and Drag, advance with RideTo, and read the phase, the scores
 * and the results. The handlers belong to one level's manager, so Listen has to be called again
 * whenever a new level has loaded.
 */
#include <numeric>
#include <set>

#include "engine/core/random.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/colliders.h"
#include "game/framework/interface/ui_manager.h"
#include "game/minigames/fly_board_river/collide_animation_script.h"
#include "game/minigames/fly_board_river/flyboard_mini_game_manager.h"
#include "game/minigames/fly_board_river/levels.h"
#include "game/minigames/fly_board_river/markers.h"
#include "game/minigames/fly_board_river/template.h"
#include "game/ui/screens/rewarded_option_popup_ui.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::fly_board_river {
namespace {

using testing::ElementsAre;

/// The real rivers, ridden with a finger.
class RideTest : public FrameworkTest {
 protected:
  void Play(std::string_view order) {
    Boot(Template(), order);
    // Past the level's opening.
    RunSeconds(3);
    Listen();
  }

  void Listen() {
    // Clearing and connecting go together, so the records hold only what the current manager
    // reports.
    scores.clear();
    results.clear();
    Manager().Scored.Connect([this](int points, FeedbackType feedback) {
      scores.push_back(points);
      EXPECT_EQ(feedback, FeedbackType::SmallFeedback);
    });
    Manager().Finished.Connect([this](bool won, const Table&) { results.push_back(won); });
  }

  static FlyboardMiniGameManager& Manager() {
    // The cast to a reference throws if another game's manager is current, so a wrong level order
    // fails at once.
    return dynamic_cast<FlyboardMiniGameManager&>(*MiniGameSystemManager::CurrentMiniGameManager);
  }
  static FlyboardGameController& Controller() { return Manager().Controller(); }
  static PlayerCharacter& Rider() { return Controller().Player(); }
  static Vec2 Middle() { return Vec2(Manager().MiniGameCamera().WorldToScreen(Rider().Model().Position())); }
  int Paid() const { return std::accumulate(scores.begin(), scores.end(), 0); }

  /// Holds a finger down and slides it by so many pixels.
  static void Drag(Vec2 by) {
    // Continues from where the finger last was, so successive drags add up. Without an earlier
    // event it starts from the rider's place on screen.
    const PointerEvent* last = PointerRouter::LastEventOf(0);
    const Vec2 from = last ? last->position : Middle();
    PointerRouter::Move(0, from + by);
  }
  /// Presses, steers the target to `to` and keeps the finger down.
  void SetOff(Vec2 to = Vec2(0)) {
    // The press comes first and gets its own frame, because steering follows the movement of a
    // finger that is already down.
    PointerRouter::Press(0, Middle());
    RunFrames();
    // Turns a distance in the steering plane into pixels. At 0.05 units per pixel, moving the
    // target from 0 to 5 takes a drag of 100 pixels.
    Drag((to - Vec2(Rider().TargetPosition())) / PlayerCharacter::kStepPerPixel);
    RunFrames();
  }
  /// Runs until the rider has come that far down the river.
  void RideTo(float along) {
    while (Controller().CurrentPhase() == FlyboardGameController::Phase::Riding && Along() < along) RunFrames();
  }
  static float Along() {
    const Spline& course = *Manager().GetNode().FindInTree<Spline>();
    // The follower stores its place as a fraction of the course, whereas gates and obstacles are
    // given as distances, so the spline's length converts between them.
    return Rider().Follower().Fraction() * course.Length();
  }

  std::vector<int> scores;
  std::vector<bool> results;
};

TEST_F(RideTest, TheFirstPressSetsOffAndTheDragOfThatTouchAlreadySteers) {
  Play("Qa");
  EXPECT_TRUE(Manager().HideRestartButton());
  const float start = Rider().Follower().Fraction();
  const float cameraStart = Rider().CameraFollower().Fraction();
  EXPECT_EQ(Rider().Follower().Speed(), 0);
  EXPECT_EQ(Rider().CameraFollower().Speed(), 0);
  // Without a press neither follower may drift, however long the player waits.
  RunSeconds(3);
  EXPECT_EQ(Rider().Follower().Fraction(), start);
  EXPECT_EQ(Rider().CameraFollower().Fraction(), cameraStart);

  PointerRouter::Press(0, Middle());
  RunFrames();
  Drag({40, 20});
  RunFrames();
  // The drag of 40 by 20 pixels moves the target by 2 and 1, which is 0.05 per pixel.
  EXPECT_THAT(Rider().TargetPosition(), IsNear(Vec3(2, 1, 0), 1e-4f));
  EXPECT_EQ(Rider().Follower().Speed(), Rides()[0].speed);
  EXPECT_EQ(Rider().CameraFollower().Speed(), Rides()[0].speed);

  // However far the finger goes, the target keeps within its reach, and the rider glides after it.
  Drag({2000, 2000});
  RunFrames();
  // A drag of 2000 pixels would be 100 units, and the target stops at 5 on both axes. The lower
  // limits differ: -5 sideways but -3 in height.
  EXPECT_THAT(Rider().TargetPosition(), IsNear(Vec3(5, 5, 0), 1e-4f));
  Drag({-3000, -3000});
  RunFrames();
  EXPECT_THAT(Rider().TargetPosition(), IsNear(Vec3(-5, -3, 0), 1e-4f));
  RunSeconds(1.5);
  // The target jumps at once while the model takes time to follow, hence the wait and the wider
  // tolerance.
  EXPECT_THAT(Rider().Model().LocalPosition(), IsNear(Vec3(-5, -3, 0), 0.05f));
  // Counts 1.4 of the 1.5 seconds just ridden, which leaves room for rounding to frames.
  EXPECT_GT(Along(), Rides()[0].startAlong + 1.4f * Rides()[0].speed);

  // A second press neither sets off again nor stops.
  PointerRouter::Release(0, Middle());
  PointerRouter::Press(0, Middle());
  RunFrames();
  EXPECT_EQ(Controller().CurrentPhase(), FlyboardGameController::Phase::Riding);
  EXPECT_EQ(Rider().Follower().Speed(), Rides()[0].speed);
}

TEST_F(RideTest, EachLevelRidesItsOwnRiverAtItsOwnSpeed) {
  Play("Qa Qb Qc");
  ASSERT_EQ(Controller().LevelSpeeds().size(), Rides().size());
  // A set keeps distinct values only, so its final size equals the number of rides only if no two
  // rivers have the same number of hoops.
  std::set<size_t> hoops;
  for (int level = 0; level < std::ssize(Rides()); ++level) {
    EXPECT_EQ(Manager().LevelIndexPlayed(), level);
    EXPECT_EQ(Rider().characterMoveSpeed, Controller().LevelSpeeds()[level]);
    EXPECT_EQ(Rider().characterMoveSpeed, Rides()[level].speed);
    hoops.insert(Manager().GetNode().FindAllInTree<ScoreTrigger>().size());
    // Skipped on the last level, so the controller checked below is still that of the final ride.
    if (level + 1 < std::ssize(Rides())) FinishLevel();
  }
  EXPECT_EQ(hoops.size(), Rides().size());
  // The number of rides is one past the last valid index and must be refused.
  EXPECT_THROW(Controller().Init(std::ssize(Rides())), std::out_of_range);
}

TEST_F(RideTest, AHoopPaysOnceForEachPassAndSpinsAsTheRiderGoesThrough) {
  Play("Qa");
  const Gate& first = Rides()[0].gates[0];
  SetOff(first.at);
  // Five units beyond the gate, so the rider is fully through and a second payment for the same
  // pass would already show.
  RideTo(first.along + 5);
  EXPECT_THAT(scores, ElementsAre(FlyboardGameController::kMarkerScore));
  CollideAnimationScript& hoop =
      *Manager().GetNode().FindInTree<ScoreTrigger>()->GetNode().Find<CollideAnimationScript>();
  EXPECT_EQ(hoop.Animator->CurrentState(), "Spin");

  // Steering beside the next one pays nothing.
  const Gate& second = Rides()[0].gates[1];
  // Four units to the side of the hoop's centre takes the rider past it. The total stays at the 20
  // points of the first.
  Drag((second.at + Vec2(4, 0) - Vec2(Rider().TargetPosition())) / PlayerCharacter::kStepPerPixel);
  RideTo(second.along + 5);
  EXPECT_EQ(Paid(), 20);
  EXPECT_THAT(results, ElementsAre());
}

TEST_F(RideTest, AnObstacleStopsTheRideWithAShakeAndLosesTheLevelAfterThePause) {
  Play("Qa");
  const Obstacle& rock = Rides()[0].obstacles[0];
  ASSERT_EQ(rock.kind, Hazard::Rock);
  // Low, straight at the rock, under every hoop before it.
  SetOff({rock.x, -2.5f});
  // RideTo also returns when the phase leaves Riding, so the crash ends it before the given
  // distance is reached.
  RideTo(rock.along + 5);
  ASSERT_EQ(Controller().CurrentPhase(), FlyboardGameController::Phase::Failed);
  const float stoppedAt = Rider().Follower().Fraction();
  // The ride stops on contact with the near side of the rock, short of its centre.
  EXPECT_LT(stoppedAt * Manager().GetNode().FindInTree<Spline>()->Length(), rock.along);
  EXPECT_EQ(Rider().Follower().Speed(), 0);
  EXPECT_EQ(Rider().CameraFollower().Speed(), 0);
  // Read right after the crash, when the shake is still almost at full strength.
  EXPECT_NEAR(Controller().ShakeAmount(), FlyboardGameController::kShakeDegrees, 0.05f);

  // The finger steers no more.
  const Vec3 target = Rider().TargetPosition();
  Drag({200, 200});
  // No result may come within these 1.3 seconds. The 0.25 that follow bring the loss, and the
  // shake is gone 0.1 later.
  RunSeconds(1.3);
  EXPECT_EQ(Rider().TargetPosition(), target);
  EXPECT_EQ(Rider().Follower().Fraction(), stoppedAt);
  EXPECT_THAT(results, ElementsAre());

  // Then the level is lost, with no second chance offered and no ad asked for.
  RunSeconds(0.25);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_NE(UIManager::ActivePopupType(), PopupTypes::HeavenRewardedOptionPopup);
  EXPECT_THAT(rewardedRequests, ElementsAre());
  EXPECT_EQ(Paid(), 0);
  RunSeconds(0.1);
  EXPECT_EQ(Controller().ShakeAmount(), 0);
}

TEST_F(RideTest, AMarkOfBothObstacleAndScoreFailsAndPaysNothing) {
  Play("Qa");
  SetOff();
  // Placed at the riding model itself, so the two touch within the next few frames.
  Node& both = Manager().GetNode().AddChild("Both", {.position = Rider().Model().Position() + Vec3(0, 1, 0)});
  both.Add<BoxCollider>({.size = Vec3(1), .trigger = true});
  // The score mark is added before the obstacle, yet the obstacle must win and the hoop's points
  // must not be paid.
  both.Add<ScoreTrigger>();
  both.Add<ObstacleTrigger>();
  RunFrames(3);
  EXPECT_EQ(Controller().CurrentPhase(), FlyboardGameController::Phase::Failed);
  EXPECT_EQ(Paid(), 0);
}

TEST_F(RideTest, DecliningASecondChanceLosesAndAnAdResultChangesNothing) {
  Play("Qa");
  SetOff();
  // Neither a granted nor a refused ad result may end the ride, and the click to watch may not
  // request an ad.
  SendRewardedResult("ThrowHalo", true);
  SendRewardedResult("", false);
  RewardedOptionPopupUI::WatchRewardedButtonClicked.Raise();
  RunFrames(3);
  EXPECT_THAT(results, ElementsAre());
  EXPECT_THAT(rewardedRequests, ElementsAre());
  RewardedOptionPopupUI::NoThanksClicked.Raise();
  // Checked without running a frame, so the loss has to be reported within the call that raises
  // the click.
  EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(RideTest, RetrySetsOffAgainNearTheEndOfTheRiver) {
  Play("Qa");
  SetOff();
  RunSeconds(1);
  Controller().Retry();
  RunFrames();
  // The retry comes after one second of riding, far from the end, so these fractions show a jump
  // there. The camera is placed a little behind the rider.
  EXPECT_NEAR(Rider().Follower().Fraction(), 0.995f, 0.002f);
  EXPECT_NEAR(Rider().CameraFollower().Fraction(), 0.98f, 0.002f);
  EXPECT_EQ(Rider().Follower().Speed(), Rides()[0].speed);
}

class EveryRideTest : public RideTest, public testing::WithParamInterface<int> {};

/// The restart button is hidden, so no ride may be left without an end: whatever the finger does, each ends within
/// its length at its speed, won at the line or lost at an obstacle, once.
TEST_P(EveryRideTest, EndsWhateverThePlayerDoes) {
  enum class Finger { HoldsStill, Wanders, TapsAndLetsGo };
  const int level = GetParam();
  const Ride& ride = Rides()[level];
  // Level 0 gives Qa and level 2 gives Qc.
  Play(std::string("Q") + static_cast<char>('a' + level));
  for (const Finger finger : {Finger::HoldsStill, Finger::Wanders, Finger::TapsAndLetsGo}) {
    SCOPED_TRACE(testing::Message() << "finger " << static_cast<int>(finger));
    ASSERT_EQ(Manager().LevelIndexPlayed(), level);
    // Each pair of level and finger gets its own fixed seed: level 1 with the third behaviour uses
    // 31 + 2 = 33.
    RandomStream whim(31 * level + static_cast<int>(finger));
    SetOff({whim.Range(-5, 5), whim.Range(-3, 5)});
    // The remaining distance divided by the speed is the longest a ride can last, and three
    // seconds are added as slack. The loop is therefore bounded even if no result comes.
    const double until = Time::Now() + (ride.finishAlong - ride.startAlong) / ride.speed + 3;
    while (results.empty() && Time::Now() < until) {
      if (finger == Finger::Wanders) Drag({whim.Range(-30, 30), whim.Range(-30, 30)});
      if (finger == Finger::TapsAndLetsGo && whim.Chance(0.05f)) {
        PointerRouter::Release(0, Middle());
        // Pressing away from the rider must not move the target by itself or upset the ride.
        PointerRouter::Press(0, Middle() + Vec2(whim.Range(-300, 300), whim.Range(-300, 300)));
      }
      RunFrames();
    }
    PointerRouter::Release(0, Middle());
    // An assertion rather than an expectation, because the next line reads the first result and
    // needs it to exist.
    ASSERT_EQ(results.size(), 1u);
    const bool won = results[0];
    EXPECT_EQ(Controller().CurrentPhase(),
              won ? FlyboardGameController::Phase::Finished : FlyboardGameController::Phase::Failed);
    // Keeps hold of the manager that has just ended, so the wait below can tell when it is gone
    // and its successor is in place.
    const Ref<MiniGameManager> ended = MiniGameSystemManager::CurrentMiniGameManager;
    RunSeconds(2);
    // Two seconds later there must still be one result, so neither a late win nor a second loss
    // may follow.
    EXPECT_EQ(results.size(), 1u);
    RunUntil([&] { return !ended && MiniGameSystemManager::CurrentMiniGameManager; });
    RunSeconds(3);
    // The previous handlers were connected to the manager that is now gone. Without this the next
    // round would record nothing.
    Listen();
  }
}

// The end of the range is exclusive, so this runs levels 0, 1 and 2. A further ride would need a
// larger end to be covered.
INSTANTIATE_TEST_SUITE_P(Rides, EveryRideTest, testing::Range(0, 3));

}  // namespace
}  // namespace zestivo::fly_board_river
