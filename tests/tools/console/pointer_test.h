#pragma once

#include "engine/input/pointer_router.h"
#include "engine/ui/button.h"
#include "tests/support/engine_test.h"

namespace zestivo::console {

/// Drives the console's windows as a tester's finger would.
class PointerTest : public EngineTest {
 protected:
  /// Taps the button that a finger could reach with that name or caption; fails the test when there is none.
  void Tap(std::string_view nameOrCaption) {
    Button* button = Button::FindPressable(nameOrCaption);
    ASSERT_TRUE(button) << "no button " << nameOrCaption << " can be pressed";
    Tap(*button->PressPoint());
  }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }
  void Press(Vec2 point) {
    PointerRouter::Press(0, point);
    RunFrames();
  }
  void Drag(Vec2 point) {
    PointerRouter::Move(0, point);
    RunFrames();
  }
  void Release(Vec2 point) {
    PointerRouter::Release(0, point);
    RunFrames();
  }
  /// The captions of the buttons that a finger could press, in the scene's order.
  static std::vector<std::string> PressableCaptions() {
    std::vector<std::string> captions;
    for (const Button* button : Button::AllPressable()) captions.push_back(button->Caption());
    return captions;
  }
};

}  // namespace zestivo::console
