#pragma once

#include "engine/animation/particle_emitter.h"
#include "game/minigames/shared/drag_tool/drag_tool.h"

namespace zestivo {

/// A bottle in front of a camera that looks along -z. It squirts while the finger is down.
class KetchupController final : public DragTool {
 public:
  struct Settings {
    DragToolRig rig;
    Ref<Node> parent;  ///< Tilts, and shrinks away at the end.
    Ref<ParticleEmitter> ketchupParticle;
  };

  explicit KetchupController(const Settings& settings)
      : DragTool(settings.rig, {.right = kLeft, .up = kUp, .pulsePeriod = 0.15f}),
        Parent(settings.parent),
        KetchupParticle(settings.ketchupParticle) {}

  void Dispose() override;
  void EmitVelocityBy(float rate) { KetchupParticle->Options.rate = rate; }

  Ref<Node> Parent;
  Ref<ParticleEmitter> KetchupParticle;

 private:
  void OnStart() override;
  void OnObjectSelected() override;
  void OnObjectRelease() override;
  void Tilt(Vec2 offCenter) override;

  float _roll = 0;
};

}  // namespace zestivo
