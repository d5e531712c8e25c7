#pragma once

#include <vector>

#include "game/minigames/pepper_ninja/pepper_ninja_pepper_behaviour.h"

namespace zestivo::pepper_ninja {

/// The root of a layout: sends its peppers up one after another, each when the one before has left play.
class PepperNinjaLevelManager final : public Component {
 public:
  /// From the last check that finds no pepper left to `Finished`.
  static constexpr float kFinishDelay = 0.5f;

  struct Settings {
    std::vector<Ref<PepperNinjaPepperBehaviour>> peppers;  ///< In the order they fly.
  };

  explicit PepperNinjaLevelManager(Settings settings) : Peppers(std::move(settings.peppers)) {}

  void Initialize();
  void ActivateNextPepper();
  void CheckIfFinished();
  /// Puts away the last pepper if it was caught in the middle of a cut.
  void DisablePreviousPepper();

  int RemainingCount() const { return _remainingCount; }
  bool IsGameFinished() const { return _isGameFinished; }

  /// Those still waiting: each leaves the list as it is sent up.
  std::vector<Ref<PepperNinjaPepperBehaviour>> Peppers;
  Signal<> Finished;
  /// Whenever a pepper leaves play, cut or not.
  Signal<> OnPepperDisabled;

 private:
  int _remainingCount = 0;
  bool _isGameFinished = false;
  Ref<PepperNinjaPepperBehaviour> _previousPepper;
};

}  // namespace zestivo::pepper_ninja
