#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painting/sphere_painter.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/shared/drag_tool/drag_tool.h"

namespace zestivo::hot_paint {

/// Moves the can in front of a camera that looks along +x, and turns it towards the middle.
class PepperSprayController final : public DragTool {
 public:
  struct Settings {
    DragToolRig rig;
    Ref<MeshRenderer> renderer;  ///< The can's. Material 1 carries the label.
    Ref<SpherePainter> paintSphere;
    Ref<ParticleEmitter> particleSystem;
    Ref<Node> spray;  ///< Tilts, and shrinks away at the end.
  };

  static constexpr float kLean = 7.246f;

  explicit PepperSprayController(const Settings& settings)
      : DragTool(settings.rig, {.right = kBack, .up = kUp, .pulsePeriod = 0.15f}),
        Renderer(settings.renderer),
        PaintSphere(settings.paintSphere),
        ParticleSystem(settings.particleSystem),
        Spray(settings.spray) {}

  Ref<MeshRenderer> Renderer;
  Ref<SpherePainter> PaintSphere;
  Ref<ParticleEmitter> ParticleSystem;
  Ref<Node> Spray;

 private:
  void DiscontinuousVibration() override { VibrationManager::TransientVibration(1, 0.21f); }
  void Tilt(Vec2 offCenter) override {
    Spray->SetEuler({kLean, offCenter.x * 30, std::clamp(offCenter.y * -50, -30.0f, 10.0f)});
  }
};

}  // namespace zestivo::hot_paint
