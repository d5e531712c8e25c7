#pragma once

#include "game/minigames/shared/drag_tool/drag_tool.h"
#include "game/minigames/shared/drag_tool/fire_vibrator.h"

namespace zestivo {

/// A torch in front of a camera that looks along +x. Its nozzle swings towards the middle.
class TorchBlowerController final : public DragTool {
 public:
  struct Settings {
    DragToolRig rig;
    Ref<FireVibrator> vibrator;
    Ref<Node> spray;
  };

  explicit TorchBlowerController(const Settings& settings)
      : DragTool(settings.rig, {.right = kBack, .up = kUp, .pulsePeriod = 0.2f}),
        Vibrator(settings.vibrator),
        Spray(settings.spray) {}

  Ref<FireVibrator> Vibrator;
  Ref<Node> Spray;

 private:
  void DiscontinuousVibration() override { Vibrator->VibrateAHAP(); }
  void Tilt(Vec2 offCenter) override {
    Spray->SetLocalEuler({4.897f, std::clamp(offCenter.x * 70, -50.0f, 20.0f), -62.188f});
  }
};

}  // namespace zestivo
