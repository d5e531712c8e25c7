#pragma once

#include "engine/input/pointer_router.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::pull_the_pin_peppers {

/// One finger that pulls pins: down on a handle, a short drag, up.
class FingerTest : public FrameworkTest {
 protected:
  void Press(Vec2 point) {
    _finger = point;
    PointerRouter::Press(0, _finger);
  }
  void Drag() {
    _finger.y += 30;
    PointerRouter::Move(0, _finger);
    RunFrames();
  }
  void Lift() {
    PointerRouter::Release(0, _finger);
    RunFrames();
  }

 private:
  Vec2 _finger{0};
};

}  // namespace zestivo::pull_the_pin_peppers
