#pragma once

#include "game/art/effects/idle_motions.h"
#include "game/minigames/cotton_pepper/cotton_candy_simulator.h"
#include "game/minigames/cotton_pepper/cotton_pepper_minigame_manager.h"

namespace zestivo::cotton_pepper {

/// The second phase. The candy grows onto the stick when it appears; then holding or dragging spins it in the machine
/// while the simulator grows it, and letting go stops it.
class PepperCandy final : public Component {
 public:
  struct Settings {
    Ref<CottonPepperInputManager> inputManager;
    Ref<CottonCandySimulator> candy;
    Ref<art::Spin> rotateY;
    Ref<art::Spin> rotateZ;
  };

  static constexpr float kGrownScale = 0.8f;
  static constexpr float kGrowSeconds = 0.5f;

  explicit PepperCandy(const Settings& settings) : _settings(settings) {}

  void OnSelected() { SetSpinning(true); }
  void OnReleased() { SetSpinning(false); }
  void InputManagerOnOnDrag(const PointerEvent&) { SetSpinning(true); }
  void OnSimulationEnd();

  Signal<> OnScenarioFinish;

 private:
  void OnStart() override;
  void SetSpinning(bool spinning);
  void SetSpins(bool on);

  Settings _settings;
};

}  // namespace zestivo::cotton_pepper
