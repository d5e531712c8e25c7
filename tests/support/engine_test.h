#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"

namespace zestivo {

/// A running engine on a simulated clock, with no window. An exception that the engine survives fails the test,
/// unless the test takes it with `TakeExceptions`.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Presses and lifts a finger on the middle of a widget, a frame each, whatever lies over it.
  void TapMiddleOf(const Node& widget);

  bool WasLogged(std::string_view text) const;
  std::vector<std::string> TakeExceptions() { return std::exchange(_exceptions, {}); }

  double frameSeconds = 1.0 / 60;
  std::vector<std::string> logLines;

 private:
  std::vector<std::string> _exceptions;
  Log::Listener _logListener;

 protected:
  SimulatedClock clock;
  Engine engine;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace zestivo

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

}  // namespace glm
