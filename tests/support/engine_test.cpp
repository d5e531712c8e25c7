/*
 * Runs an engine frame by frame on a simulated clock, with the network answered by a fixed error,
 * and keeps what is logged for the test to check.
 */
#include "tests/support/engine_test.h"

#include <algorithm>

#include "engine/input/pointer_router.h"
#include "engine/platform/http.h"
#include "engine/platform/reachability.h"
#include "engine/ui/widget.h"

namespace zestivo {

// Members are built in the header's order: both lists before the listener that fills them, and the
// listener before the engine, so that messages from the engine's start are caught too.
EngineTest::EngineTest()
    : _logListener([this](LogLevel level, std::string_view message) {
        logLines.emplace_back(message);
        if (level == LogLevel::Exception) _exceptions.emplace_back(message);
      }),
      engine(clock, {.seed = 1}) {
  Reachability::Override(true);
  Http::AnswerWith([](const std::string&) { return HttpResponse{.error = "Tests have no network"}; });
}

EngineTest::~EngineTest() { EXPECT_THAT(_exceptions, testing::IsEmpty()); }

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    clock.Advance(frameSeconds);
    engine.RunFrame();
  }
}

// Rounds to whole frames, since a quotient just under 60 would lose a frame if it were cut off.
void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameSeconds))); }

void EngineTest::TapMiddleOf(const Node& widget) {
  const Vec2 point = ScreenRect(widget).Center();
  PointerRouter::Press(0, point);
  RunFrames();
  PointerRouter::Release(0, point);
  RunFrames();
}

bool EngineTest::WasLogged(std::string_view text) const {
  return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace zestivo
