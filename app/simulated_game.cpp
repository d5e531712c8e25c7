/*
 * Runs the whole game on a clock that RunFrame advances by one frame's length, so a run does not
 * depend on real time. RunSeconds is RunUntil with a condition that never holds.
 */
#include "app/simulated_game.h"

#include "engine/platform/http.h"
#include "engine/platform/reachability.h"

namespace zestivo {

SimulatedGame::SimulatedGame(const Options& options, const Settings& settings)
    : _framesPerSecond(settings.framesPerSecond),
      _game(options, _clock, settings.graphics ? Display::Offscreen : Display::None) {
  // This and the network answer are set before Start, so the start-up hooks already run under
  // them.
  Reachability::Override(true);
  Http::AnswerWith([](const std::string&) { return HttpResponse{.error = "A simulated game has no network"}; });
  if (settings.beforeStart) settings.beforeStart();
  _game.Start();
}

void SimulatedGame::RunFrame() {
  _clock.Advance(1.0 / _framesPerSecond);
  GetEngine().RunFrame();
}

void SimulatedGame::RunSeconds(double seconds) {
  RunUntil([] { return false; }, seconds);
}

bool SimulatedGame::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // Half a second at 60 frames per second allows 30 frames. The condition is tested before each
  // frame and once after the last, so one that already holds costs no frame.
  for (long framesLeft = std::lround(limitSeconds * _framesPerSecond); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    RunFrame();
  }
  return true;
}

}  // namespace zestivo
