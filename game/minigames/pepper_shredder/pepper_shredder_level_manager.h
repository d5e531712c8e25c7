#pragma once

#include "game/minigames/pepper_shredder/pepper_shredder_pepper_behaviour.h"

namespace zestivo::pepper_shredder {

/// On the root of a layout: it hands the pepper its input, and slides the whole layout away once the pepper is used up.
class PepperShredderLevelManager final : public Component {
 public:
  static constexpr float kFinishedX = 20;

  struct Settings {
    Ref<PepperShredderPepperBehaviour> pepper;
  };

  explicit PepperShredderLevelManager(Settings settings) : _pepper(settings.pepper) {}

  void Initialize(PepperShredderInputManager& input, PepperShredderMinigameManager& manager);
  void LevelFinished();
  /// For the grating clip's events.
  void Straight() { _pepper->StraightAnim(); }
  void Reverse() { _pepper->ReverseAnim(); }

  PepperShredderPepperBehaviour& Pepper() const { return *_pepper; }

  Signal<> OnFinish;

 private:
  Ref<PepperShredderPepperBehaviour> _pepper;
};

}  // namespace zestivo::pepper_shredder
