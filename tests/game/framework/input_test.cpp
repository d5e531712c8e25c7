/*
 * Plays scripted finger gestures through PointerRouter onto touch surfaces and checks which finger
 * each input handler follows, then checks one projection from screen to world. A gesture is a
 * string of steps, and each step reaches the router before a frame runs. The handlers write what
 * reached them into a trace or a list, which is compared whole, so a call too many fails a test
 * just as a missing one does.
 */
#include "engine/input/pointer_router.h"
#include "engine/ui/touch_surface.h"
#include "game/framework/input/drag_input_handler.h"
#include "game/framework/input/input_position_util.h"
#include "game/framework/input/snapped_input_manager.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

class TracedInput final : public PlayerInputBase {
 public:
  explicit TracedInput(bool multiTouch) { MultiTouchSupport = multiTouch; }

  std::string Trace;

 private:
  // The space after each note is part of the trace, so the expected strings end in one too.
  void Note(char letter, int id) { Trace += fmt::format("{}{} ", letter, id); }
  void OnObjectSelected(const PointerEvent& event) override { Note('+', event.id); }
  void OnObjectDragged(const PointerEvent& event) override { Note('~', event.id); }
  void OnObjectReleased(const PointerEvent& event) override { Note('-', event.id); }
  void OnMultitouchOtherFingersDragged(const PointerEvent& event) override { Note('o', event.id); }
  void OnFingerChanged(const PointerEvent&, int newFingerID) override { Note('>', newFingerID); }
};

class InputTest : public EngineTest {
 protected:
  /// Each step takes a frame: +1 presses finger 1, ~1 moves it to the right and -1 lifts it.
  void Play(std::string_view steps) {
    // A step takes three characters, a sign, a one-digit finger and a space: in "+1 ~1" the steps
    // start at 0 and 3. The last one needs no space, since only its first two characters are read.
    for (size_t i = 0; i < steps.size(); i += 3) {
      const int id = steps[i + 1] - '0';
      if (steps[i] == '+') PointerRouter::Press(id, _fingers[id] = point);
      if (steps[i] == '~') PointerRouter::Move(id, _fingers[id] += Vec2(200, 0));
      if (steps[i] == '-') PointerRouter::Release(id, _fingers[id]);
      RunFrames();
    }
  }

  static Node& AddSurface(const Placement& placement = {.anchor = Anchor::kFill}) {
    return AddTouchSurface(Scene::Root(), "Surface", placement).GetNode();
  }

  Vec2 point{100, 900};  ///< Where fingers land.

 private:
  std::map<int, Vec2> _fingers;
};

TEST_F(InputTest, WithSingleTouchALaterFingerNeverTakesOver) {
  auto& input = AddSurface().Add<TracedInput>(false);
  Play("+1 +2 ~1 -1 ~2 +3 -2 -3");
  // Finger 3 is selected while finger 2 is still down: once finger 1 has lifted, a finger that
  // landed during its hold stays ignored, but a new press counts.
  EXPECT_EQ(input.Trace, "+1 ~1 -1 +3 -3 ");
}

TEST_F(InputTest, WithMultiTouchTheOldestFingerTakesOver) {
  auto& input = AddSurface().Add<TracedInput>(true);
  Play("+1 +2 +3 +4 ~3 -3 -1 ~2 -2 -4");
  // While finger 1 leads, the move of 3 is noted as another finger's. Fingers 2 and 4 remain when
  // 1 lifts, so 2 takes over, and then 4.
  EXPECT_EQ(input.Trace, "+1 o3 >2 ~2 >4 -4 ");
}

TEST_F(InputTest, TheDragRelayPassesOnlyItsFirstFinger) {
  auto& input = AddSurface().Add<DragInputHandler>();
  std::vector<int> drags;
  input.DragInput.Connect([&](const PointerEvent& event) { drags.push_back(event.id); });
  Play("+1 +2 ~2 ~1 -2 -1 +3 ~3");
  EXPECT_THAT(drags, testing::ElementsAre(1, 3));
}

TEST_F(InputTest, AFingerSnapsToOneElementAndIsFollowedBeyondIt) {
  auto& left =
      AddSurface({.anchor = Anchor::kBottomLeft, .position = point, .size = {100, 100}}).Add<SnappedInputManager>();
  auto& right = AddSurface({.anchor = Anchor::kBottomLeft, .position = {300, 900}, .size = {100, 100}})
                    .Add<SnappedInputManager>();
  std::optional<Vec3> released;
  left.ObjectReleased.Connect([&](Vec3 at) { released = at; });

  Play("+1 ~1");
  // The finger has moved from 100 to 300, where the right surface lies, and still belongs to the
  // left one.
  EXPECT_TRUE(left.ThisSnaps);
  EXPECT_FALSE(right.ThisSnaps);
  Play("-1");
  RunFrames();
  EXPECT_EQ(released, Vec3(300, 900, 0));
  point = {300, 900};
  Play("+1");
  EXPECT_TRUE(right.ThisSnaps);
}

TEST_F(InputTest, AScreenPointFallsOnTheLevelPlane) {
  const auto& camera = Scene::AddNode("Camera", {.position = {1, 8, -6}, .euler = {50, 10, 0}}).Add<Camera>();
  // The point's height equals the plane height passed below, -1, so projecting it to the screen
  // and back must return it.
  const Vec3 onPlane{2, -1, 3};
  EXPECT_THAT(InputPositionUtil::ScreenToWorldPosition(camera.WorldToScreen(onPlane), camera, -1),
              IsNear(onPlane, 1e-3f));
}

}  // namespace
}  // namespace zestivo
