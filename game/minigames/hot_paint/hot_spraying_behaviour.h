/*
 * Turns the finger's presses and releases into the emitter's on and off switch. The connections
 * are made when the component starts and last until Dispose. SprayJet reads the same emitter, so
 * this switch also decides when paint is laid.
 */
#pragma once

#include "engine/animation/particle_emitter.h"
#include "game/minigames/shared/drag_tool/drag_tool_input.h"

namespace zestivo::hot_paint {

using HotPaintInputManager = DragToolInput;

/// Sprays while the finger is down.
class HotSprayingBehaviour final : public Component {
 public:
  struct Settings {
    Ref<HotPaintInputManager> inputManager;
    Ref<ParticleEmitter> sprayParticle;
  };

  explicit HotSprayingBehaviour(const Settings& settings)
      : _inputManager(settings.inputManager), _sprayParticle(settings.sprayParticle) {}

  void ActivateSpray() { _sprayParticle->SetEmitting(true); }
  void DeactiveSpray() { _sprayParticle->SetEmitting(false); }

  // Undoes both connections from OnStart, so later touches leave the emitter as it is.
  void Dispose() {
    _inputManager->OnSelected.Disconnect(this, &HotSprayingBehaviour::ActivateSpray);
    _inputManager->OnReleased.Disconnect(this, &HotSprayingBehaviour::DeactiveSpray);
  }

 private:
  void OnStart() override {
    _inputManager->OnSelected.Connect(this, &HotSprayingBehaviour::ActivateSpray);
    _inputManager->OnReleased.Connect(this, &HotSprayingBehaviour::DeactiveSpray);
  }

  Ref<HotPaintInputManager> _inputManager;
  Ref<ParticleEmitter> _sprayParticle;
};

}  // namespace zestivo::hot_paint
