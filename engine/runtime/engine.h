#pragma once

#include <memory>
#include <span>

#include "engine/core/clock.h"
#include "engine/core/current.h"
#include "engine/platform/preferences.h"
#include "engine/scene/load_phase.h"

namespace zestivo {

/// Owns the engine's systems and runs them in order. It needs no window and no graphics.
class Engine : public Current<Engine> {
 public:
  struct Settings {
    uint64_t seed = 0;
    /// Stored preferences that fail it are set aside as damaged.
    Preferences::Check checkPreferences;
  };

  Engine(const Clock& clock, const Settings& settings);
  ~Engine();

  /// Runs the start-up list, phase by phase.
  void Load(std::span<const LoadHook> hooks);
  /// Advances the game to the clock's present time.
  void RunFrame();

  void SetFocused(bool focused);
  void SetPaused(bool paused);
  /// Tells the game that it has lost focus, is paused and is quitting, in that order.
  void Quit();

 private:
  struct Systems;

  std::unique_ptr<Systems> _systems;
  bool _focused = true;
  bool _paused = false;
};

}  // namespace zestivo
