/*
 * Ties the player's input to the candy: a press or drag turns on both spins and the simulator's
 * growth together, and a release turns them off. When the simulator ends, the phase reports its
 * finish and stops listening.
 */
#include "game/minigames/cotton_pepper/pepper_candy.h"

#include "engine/animation/tween.h"

namespace zestivo::cotton_pepper {

// Presses count only once the candy has grown, though a drag starts it spinning at once.
void PepperCandy::OnStart() {
  CottonPepperInputManager& input = *_settings.inputManager;
  Tween::Scale(_settings.candy->GetNode(), kGrownScale, kGrowSeconds).Eased(Ease::InBack).OnComplete([this] {
    _settings.inputManager->OnSelected.Connect(this, &PepperCandy::OnSelected);
  });
  input.OnReleased.Connect(this, &PepperCandy::OnReleased);
  input.OnDrag.Connect(this, &PepperCandy::InputManagerOnOnDrag);
  _settings.candy->OnSimulationEnd.Connect(this, &PepperCandy::OnSimulationEnd);
}

void PepperCandy::SetSpinning(bool spinning) {
  SetSpins(spinning);
  _settings.candy->Processing = spinning;
}

void PepperCandy::SetSpins(bool on) {
  _settings.rotateY->SetEnabled(on);
  _settings.rotateZ->SetEnabled(on);
}

void PepperCandy::OnSimulationEnd() {
  OnScenarioFinish.Raise();
  CottonPepperInputManager& input = *_settings.inputManager;
  input.OnSelected.Disconnect(this, &PepperCandy::OnSelected);
  input.OnReleased.Disconnect(this, &PepperCandy::OnReleased);
  input.OnDrag.Disconnect(this, &PepperCandy::InputManagerOnOnDrag);
  // Only the spins are switched off here. `Processing` keeps its value, which the simulator
  // ignores once it has finished.
  SetSpins(false);
}

}  // namespace zestivo::cotton_pepper
