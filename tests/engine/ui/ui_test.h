/*
 * Gives UI tests a canvas, a way to send touches and a list in which buttons note their clicks.
 * The touch helpers run frames after the input, so its effects can be checked as soon as they
 * return.
 */
#pragma once

#include "engine/core/screen.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/ui.h"
#include "tests/support/engine_test.h"

namespace zestivo {

/// An empty canvas on a 9:16 screen.
class UiTest : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle{540, 960};

  // The screen is static state that outlives the fixture, so its size is put back for the next
  // test.
  ~UiTest() override { Screen::FitTo(1080, 1920); }

  void Press(Vec2 point, int finger = 0) {
    PointerRouter::Press(finger, point);
    RunFrames();
  }
  void Drag(Vec2 point) {
    PointerRouter::Move(0, point);
    RunFrames();
  }
  void Release(Vec2 point, int finger = 0) {
    PointerRouter::Release(finger, point);
    RunFrames();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }

  /// A button in the middle of its parent that notes its clicks in `events`.
  Button& AddNotingButton(Node& parent, const std::string& name) {
    Button& button = AddButton(parent, name, {.size = {200, 100}});
    button.Clicked.Connect([this, name] { events.push_back(name); });
    return button;
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  Node& canvas = AddCanvas(Scene::Root(), "Canvas");
  std::vector<std::string> events;
};

// The distances of both corners are added, so they share the tolerance.
MATCHER_P2(IsRect, min, max, "") { return glm::distance(arg.min, min) + glm::distance(arg.max, max) < 0.01f; }

// GoogleTest finds this through the namespace of Rect and uses it in failure messages.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.min.x << "," << rect.min.y << " to " << rect.max.x << "," << rect.max.y;
}

}  // namespace zestivo
