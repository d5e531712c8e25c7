#pragma once

#include <functional>

#include "app/game.h"

namespace zestivo {

/// The whole game on a simulated clock, for tools and tests: the same seed and the same input give the same run.
/// The device counts as online, but no request leaves it. Input goes in through `PointerRouter`.
///
///     SimulatedGame game({.seed = 7, .level = 3}, {.graphics = true});
///     game.RunSeconds(2);
///     game.GetRenderer().DrawFrame();
///     SavePng(game.GetRenderer().ReadPixels(), "level3.png");
class SimulatedGame {
 public:
  struct Settings {
    int framesPerSecond = 60;
    bool graphics = false;              ///< Off screen. Running a frame does not draw it.
    std::function<void()> beforeStart;  ///< Runs once the engine exists, to set preferences, say.
  };

  SimulatedGame(const Options& options, const Settings& settings);

  void RunFrame();
  void RunSeconds(double seconds);
  /// Runs frames until the condition holds. False when it still does not after that long.
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds);

  SimulatedClock& GetClock() { return _clock; }
  Engine& GetEngine() { return _game.GetEngine(); }
  /// Throws unless the game has graphics.
  Renderer& GetRenderer() { return _game.GetRenderer(); }

 private:
  int _framesPerSecond;
  SimulatedClock _clock;
  Game _game;
};

}  // namespace zestivo
