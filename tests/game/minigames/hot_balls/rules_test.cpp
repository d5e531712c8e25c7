/*
 * Plays the digging game on its real levels, turning world points into touches on the screen so
 * that tunnels are dug by finger input. The fixture waits until a level is up and the loading
 * screen has gone, then records haptics, scores and finishes for the tests to compare. Digging
 * lets balls drop, hot balls warm the cold ones they touch, and arrivals in the pot lead first to
 * points and later to the win. Between levels the records are cleared and the listeners connected
 * again.
 */
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer_router.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/platform/haptics.h"
#include "game/minigames/hot_balls/destructible_terrain.h"
#include "game/minigames/hot_balls/hot_balls_controller.h"
#include "game/minigames/hot_balls/hot_balls_mini_game_manager.h"
#include "game/minigames/hot_balls/levels.h"
#include "game/minigames/hot_balls/template.h"
#include "game/ui/screens/game_panel_ui.h"
#include "game/ui/screens/tutorial_hand_overlay_ui.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::hot_balls {
namespace {

/// The real game and its levels.
class HotBallsTest : public FrameworkTest {
 protected:
  void Play(std::string_view order) {
    Boot(Template(), order);
    // Both are awaited because the helpers below dereference the controller and its level without
    // a check.
    RunUntil([] { return HotBallsController::Instance && Controller().currentLevel; });
    // Until the loading screen has gone, touches are its own.
    RunUntil([] { return !HitTest(Screen::Size() / 2.0f); });
    Listen();
  }

  // Connects to the manager that is current at the time of the call, which is why NextLevel calls
  // this again after the switch.
  void Listen() {
    Haptics::Get().Played.Connect([this](const HapticEffect& effect) { haptics.push_back(effect.kind); });
    Manager().Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    Manager().Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
  }

  static HotBallsController& Controller() { return *HotBallsController::Instance; }
  static HotBallsMiniGameManager& Manager() { return Controller().Manager(); }
  static Level& CurrentLevel() { return *Controller().currentLevel; }
  static DestructibleTerrain& Terrain() { return *CurrentLevel().GetNode().FindInTree<DestructibleTerrain>(); }
  static Vec2 OnScreen(Vec3 world) { return Vec2(Manager().MiniGameCamera().WorldToScreen(world)); }

  // Both conditions must hold: a ball below the rim counts as out of the ground even while its
  // body is still simulated.
  static bool InGround(const Ball& ball) {
    return ball.GetNode().Find<RigidBody2D>()->IsSimulated() && ball.GetNode().Position().y > kPotRim;
  }

  /// Drags a finger from `from` to `to` in the world, a little further each frame.
  void Dig(Vec3 from, Vec3 to, float step = 0.15f) { DigAlong({from, to}, step); }

  /// One stroke through the points in turn.
  void DigAlong(const std::vector<Vec3>& points, float step = 0.15f) {
    PointerRouter::Press(0, OnScreen(points.front()));
    RunFrames(1);
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec3 from = points[i - 1];
      const Vec3 to = points[i];
      const float length = glm::distance(from, to);
      // Running to length + step and capping the fraction at 1 makes the stroke end exactly on the
      // point. A length of 0.4 gives stops at 0.15, 0.3 and 0.45, the last one capped to 0.4. Two
      // equal points give no move at all, and so no division by zero.
      for (float along = step; along < length + step; along += step) {
        // The screen point is worked out anew for each move, since the camera may shift during a
        // stroke and the tunnel has to stay where it was meant in the world.
        PointerRouter::Move(0, OnScreen(glm::mix(from, to, std::min(along / length, 1.0f))));
        RunFrames(1);
      }
    }
    PointerRouter::Release(0, OnScreen(points.back()));
    RunFrames(1);
  }

  /// A channel under each hot ball that has stopped, sloping towards the pot, as far down as the screen shows.
  void DigUnderHotBalls() {
    for (const Ref<Ball>& ball : CurrentLevel()._balls) {
      // IsCollected tells that a ball is hot, not that it has arrived, so its place has to be
      // checked as well.
      if (!ball->IsCollected() || !InGround(*ball)) continue;
      // A ball that is still moving may yet get further down an earlier channel, so only those
      // that have nearly stopped get a new one.
      if (glm::length(ball->GetNode().Get<RigidBody2D>().Velocity()) > 0.3f) continue;
      const Vec3 from = ball->GetNode().Position();
      Vec3 to = from;
      // Each step goes down 0.5 and at most 0.2 sideways towards x 0, without passing it: from x
      // 0.5 the channel goes to 0.3, 0.1 and 0. It ends near the pot's height or in the lowest
      // tenth of the screen, where a finger could not go much further.
      while (to.y > -0.8f && OnScreen(to).y > 0.1f * Screen::Size().y) {
        to.y -= 0.5f;
        to.x += std::clamp(-to.x, -0.2f, 0.2f);
      }
      Dig(from, to);
    }
  }

  void NextLevel() {
    FinishLevel();
    RunFrames(2);
    // Cleared only after the old level has ended, so that nothing recorded at its end is taken for
    // a result of the next.
    haptics.clear();
    scores.clear();
    finishes.clear();
    Listen();
  }

  /// Moves a ball to just above the pot's mouth, to fall in.
  static void DropIntoPot(Ball& ball) { ball.GetNode().SetPosition({0, kPotRim + 0.4f, 0}); }

  std::vector<HapticKind> haptics;
  std::vector<int> scores;
  std::vector<bool> finishes;
};

TEST_F(HotBallsTest, EachLevelIsATallGroundAboveAPitWithAHotBallAndACameraThatCanFollow) {
  Play("Ga Gb");
  // The controller, the template and the list of layouts must agree in number, because the loop
  // below pairs the running level with the layout at the same place in the list.
  EXPECT_EQ(Controller().LevelCount(), Template().variants);
  EXPECT_EQ(Template().variants, static_cast<int>(Layouts().size()));
  EXPECT_GE(Layouts().size(), 2U);
  for (const Layout& layout : Layouts()) {
    SCOPED_TRACE(layout.name);
    EXPECT_GT(layout.Height(), 2 * layout.Width());
    const Node& ground = Terrain().GetNode();
    // Without rotation or scale, and at z 0, world points and the terrain's own coordinates differ
    // only by an offset.
    EXPECT_EQ(ground.Rotation(), kNoRotation);
    EXPECT_EQ(ground.WorldScale(), kOne);
    EXPECT_EQ(ground.Position().z, 0);
    // Small enough blocks for the finger's cut to span at most two of them.
    EXPECT_LT(Terrain().BlockSize(), 2 * kFingerDiameter);

    const Node& camera = Manager().MiniGameCamera().GetNode();
    EXPECT_NEAR(camera.Position().z, ground.Position().z - kCameraDistance, 1e-4f);
    EXPECT_THAT(camera.Forward(), IsNear(kForward, 1e-4f));
    EXPECT_GT(Controller().GetCameraController().cameraLerpSpeed, 0);
    EXPECT_TRUE(std::ranges::any_of(CurrentLevel()._balls, [](const Ref<Ball>& ball) { return ball->IsCollected(); }));

    // The collect area is a pit clear of the ground, and balls vanish below it.
    const Node* area = &CurrentLevel().GetNode().FindInTree<CollectAreaTrigger>()->GetNode();
    const Node* vanish = &CurrentLevel().GetNode().FindInTree<FinishScaleTrigger>()->GetNode();
    // The node lies at the middle of its box, so half the height is added to get the top edge: a
    // middle at -3 and a height of 2 give -2.
    const float areaTop = area->Position().y + area->Get<BoxCollider2D>().Size().y / 2;
    EXPECT_LT(areaTop, ground.Position().y - 1);
    EXPECT_LT(areaTop, kPotRim - 2 * kBallRadius) << "a ball on the rim would reach the collect area";
    EXPECT_LT(vanish->Position().y, area->Position().y);
    NextLevel();
  }
}

TEST_F(HotBallsTest, DiggingUnderTheHotBallsWinsEachLevel) {
  Play("Ga Gb");
  for (const Layout& layout : Layouts()) {
    SCOPED_TRACE(layout.name);
    // A channel goes no deeper than the screen shows, so one round may not be enough. The second
    // after each round lets the balls fall and the camera follow, and the next round digs on from
    // where they stopped. Sixty rounds bound the wait.
    for (int round = 0; round < 60 && finishes.empty(); ++round) {
      DigUnderHotBalls();
      RunSeconds(1);
    }
    EXPECT_THAT(finishes, testing::ElementsAre(true));
    EXPECT_THAT(scores, testing::ElementsAre(HotBallsController::kWinPoints));
    EXPECT_TRUE(Controller().GetCameraController().IsInFinishMove());
    // Every hot ball went into the pot.
    for (const Ref<Ball>& ball : CurrentLevel()._balls) EXPECT_FALSE(ball->IsCollected() && InGround(*ball));
    NextLevel();
  }
}

TEST_F(HotBallsTest, AHandShowsWhereToDigUntilTheFingerHasDugAFairWay) {
  // Set before Play, so that the value is in place when the game starts. The inner quotes are part
  // of the value.
  remote.Set("TutorialHandGames", "\"G\"");
  Play("Ga");
  const auto handShown = [] {
    return Scene::Root().FindInTree<TutorialHandOverlayUI>()->GetNode().FindDescendant("Hand")->IsActiveInScene();
  };
  RunSeconds(1);
  ASSERT_TRUE(handShown());

  const Vec3 start = CurrentLevel().GetNode().FindDescendant("Dig from")->Position();
  Dig(start, start + Vec3(0, -1, 0));
  RunSeconds(1);
  EXPECT_TRUE(handShown()) << "a short stroke is not yet a tunnel";
  // Goes on from the end of the first stroke. Together they come to 1 + (kHintDig - 0.5) =
  // kHintDig + 0.5, just past the distance at which the hand goes away.
  Dig(start + Vec3(0, -1, 0), start + Vec3(0, -kHintDig - 0.5f, 0));
  RunSeconds(1);
  EXPECT_FALSE(handShown());
}

TEST_F(HotBallsTest, APairOfBallsFallsSideBySideDownATunnelOneStrokeWide) {
  Play("Ga");
  RunSeconds(1);
  std::vector<Ball*> pair;
  for (const Ref<Ball>& ball : CurrentLevel()._balls) {
    if (ball->IsCollected()) pair.push_back(ball.Get());
  }
  ASSERT_EQ(pair.size(), 2U);
  const Vec3 left = pair[0]->GetNode().Position();
  const Vec3 right = pair[1]->GetNode().Position();
  ASSERT_NEAR(left.y, right.y, 0.05f) << "the pair rests side by side in its nest";
  // One stroke from between the two down through the nest's floor, wavering as a finger does.
  const Vec3 middle = (left + right) / 2.0f;
  // Swerves 0.35 to the right halfway down and comes back, so the balls have to pass two slants
  // side by side and not just a straight shaft.
  DigAlong({middle + Vec3(0, -0.2f, 0), middle + Vec3(0.35f, -2, 0), middle + Vec3(0, -4.2f, 0)});
  RunSeconds(2);
  for (const Ball* ball : pair) EXPECT_LT(ball->GetNode().Position().y, middle.y - 3) << "wedged in the tunnel";
}

TEST_F(HotBallsTest, TheWinComesFiveSecondsAfterTheLastArrivalHotOrNot) {
  Play("Ga");
  std::vector<Ref<Ball>> balls = CurrentLevel()._balls;
  auto cold = std::ranges::find_if(balls, [](const Ref<Ball>& ball) { return !ball->IsCollected(); });
  ASSERT_NE(cold, balls.end());
  std::vector<double> arrivals;
  Controller().BallArrived.Connect(Controller(), [&](bool) { arrivals.push_back(clock.Seconds()); });

  DropIntoPot(**cold);
  RunUntil([&] { return !arrivals.empty(); });
  EXPECT_TRUE(Controller().GetCameraController().IsInFinishMove()) << "the first arrival ends the following";
  EXPECT_EQ(haptics.back(), HapticKind::LightImpact);
  // Less than the five seconds that the first arrival started, so the second ball gets there while
  // the check is still waiting.
  RunSeconds(3);
  DropIntoPot(*balls.front());
  RunUntil([&] { return arrivals.size() == 2; });
  EXPECT_EQ(haptics.back(), HapticKind::MediumImpact);
  // The check is armed again: 5 seconds from the second arrival, then a second before the points.
  RunSeconds(5 + HotBallsController::kWinDelay - 0.2);
  // Were the time still measured from the first arrival, the points would have come about three
  // seconds earlier, and this check would find them.
  EXPECT_TRUE(scores.empty());
  // Goes from 0.2 seconds before the points are due to 0.2 after. That surplus also carries the
  // wait for the finish past its own moment.
  RunSeconds(0.4);
  EXPECT_THAT(scores, testing::ElementsAre(HotBallsController::kWinPoints));
  EXPECT_TRUE(finishes.empty());
  RunSeconds(HotBallsController::kFinishDelay);
  EXPECT_THAT(finishes, testing::ElementsAre(true));
}

TEST_F(HotBallsTest, AHotBallWarmsTheBallItTouchesAndTheCameraOnlyGoesDown) {
  Play("Ga");
  std::vector<Ref<Ball>> balls = CurrentLevel()._balls;
  Ball& hot = *balls.front();
  auto cold = std::ranges::find_if(balls, [](const Ref<Ball>& ball) { return !ball->IsCollected(); });
  ASSERT_TRUE(hot.IsCollected());
  // A tunnel from the hot pair's nest down into the first cold one.
  Dig(hot.GetNode().Position(), (*cold)->GetNode().Position());
  RunSeconds(3);
  EXPECT_TRUE((*cold)->IsCollected());
  EXPECT_EQ(haptics.front(), HapticKind::LightImpact);

  // The hot ball passed markers on its way down; one above the camera's target does not raise it.
  CameraController& camera = Controller().GetCameraController();
  // The target is read and not the camera's position, which trails behind it. The last check gives
  // the camera three seconds to catch up.
  const float target = camera.TargetPosition().y;
  EXPECT_LT(target, CurrentLevel().cameraStartTransform->Position().y);
  camera.UpdateCamPos(target + 3);
  EXPECT_EQ(camera.TargetPosition().y, target);
  RunSeconds(3);
  EXPECT_NEAR(Manager().MiniGameCamera().GetNode().Position().y, target, 0.1f);
}

TEST_F(HotBallsTest, SceneScoresComeAtMostOnceInFortyFiveHundredthsOfASecond) {
  Play("Ga");
  Controller().GainScore(5);
  RunSeconds(0.2);
  Controller().GainScore(5);
  EXPECT_THAT(scores, testing::ElementsAre(5));
  // The third call comes 0.5 seconds after the first, past the 0.45 limit, and is paid. The list
  // then has two entries, so the call at 0.2 seconds was dropped and not merely put off.
  RunSeconds(0.3);
  Controller().GainScore(5);
  EXPECT_THAT(scores, testing::ElementsAre(5, 5));
}

TEST_F(HotBallsTest, AfterRandomDiggingTheRestartButtonBringsTheLevelBackWhole) {
  Play("Gb");
  RandomStream random(5);
  const Vec2 screen = Screen::Size();
  for (int stroke = 0; stroke < 12; ++stroke) {
    Vec2 at{random.Range(0.1f, 0.9f) * screen.x, random.Range(0.15f, 0.85f) * screen.y};
    PointerRouter::Press(0, at);
    for (int step = 0; step < 20; ++step) {
      at += Vec2(random.Range(-40.0f, 40.0f), random.Range(-40.0f, 40.0f));
      PointerRouter::Move(0, at);
      RunFrames(1);
    }
    PointerRouter::Release(0, at);
    RunFrames(random.Int(1, 20));
  }
  const int cuts = Terrain().CutCount();
  EXPECT_GT(cuts, 12);
  // Kept so that the wait below can tell the new level from the old one; otherwise it would end at
  // once on the level that was just dug.
  const Ref<Level> dug = Controller().currentLevel;

  GamePanelUI::RestartLevelClicked.Raise();
  RunUntil(
      [&] { return HotBallsController::Instance && Controller().currentLevel && Controller().currentLevel != dug; });
  RunFrames(2);
  // Whole again but for the level's own caves, with the balls where they start.
  EXPECT_EQ(Terrain().CutCount(), static_cast<int>(Layouts()[1].caves.size()));
  // Index 1 is the layout of the level played here. The sizes are asserted first because the loop
  // goes through both lists by the same index, and the tolerance of 0.3 leaves room for balls that
  // have begun to settle.
  const std::vector<BallSpot>& spots = Layouts()[1].balls;
  ASSERT_EQ(CurrentLevel()._balls.size(), spots.size());
  for (size_t i = 0; i < spots.size(); ++i) {
    EXPECT_THAT(Vec2(CurrentLevel()._balls[i]->GetNode().Position()), IsNear(spots[i].at, 0.3f));
    EXPECT_EQ(CurrentLevel()._balls[i]->IsCollected(), spots[i].hot);
  }
  EXPECT_FALSE(Controller().GetCameraController().IsInFinishMove());
}

TEST_F(HotBallsTest, AFingerThatWentDownOnTheInterfaceDigsNothing) {
  Play("Ga");
  const Vec2 screen = Screen::Size();
  std::optional<Vec2> onButton;
  // Scans the upper left of the screen in steps of a hundredth, from the top edge down, so the
  // test does not depend on a button's exact place. y grows upwards here.
  for (float y = 0.98f; y > 0.8f && !onButton; y -= 0.01f) {
    for (float x = 0.02f; x < 0.3f && !onButton; x += 0.01f) {
      const PointerHit hit = HitTest({x * screen.x, y * screen.y});
      // A hit that carries no camera is taken as part of the interface; one that has a camera
      // belongs to the scene and is passed over.
      if (hit && !hit.camera) onButton = Vec2(x * screen.x, y * screen.y);
    }
  }
  ASSERT_TRUE(onButton) << "no button at the top left";
  const int cuts = Terrain().CutCount();
  PointerRouter::Press(0, *onButton);
  RunFrames(1);
  // The finger moves on to the middle of the level, which must change nothing: where it went down
  // decides for the whole touch.
  PointerRouter::Move(0, Vec2(0.5f, 0.5f) * screen);
  RunFrames(2);
  PointerRouter::Release(0, Vec2(0.5f, 0.5f) * screen);
  RunFrames(2);
  EXPECT_EQ(Terrain().CutCount(), cuts);

  // The same place, pressed directly, gives exactly one cut. This shows that the ground there can
  // be dug, so the first touch cut nothing because of where it began.
  PointerRouter::Press(0, Vec2(0.5f, 0.5f) * screen);
  RunFrames(1);
  PointerRouter::Release(0, Vec2(0.5f, 0.5f) * screen);
  RunFrames(1);
  EXPECT_EQ(Terrain().CutCount(), cuts + 1);
}

}  // namespace
}  // namespace zestivo::hot_balls
