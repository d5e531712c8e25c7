#pragma once

#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/shared/drag_tool/drag_tool.h"
#include "game/minigames/shared/drag_tool/fire_vibrator.h"

namespace zestivo {

/// A pepper pack or a candy stick, moved level in front of a camera that looks along -z.
class CottonPepperController final : public DragTool {
 public:
  struct Settings {
    DragToolRig rig;
    Ref<FireVibrator> vibrator;
    bool ahapPattern = false;  ///< The slow fire pattern in place of quick ticks.
  };

  explicit CottonPepperController(const Settings& settings)
      : DragTool(settings.rig, {.right = kLeft, .up = kBack, .pulsePeriod = settings.ahapPattern ? 0.75f : 0.15f}),
        Vibrator(settings.vibrator),
        _ahapPattern(settings.ahapPattern) {}

  Ref<FireVibrator> Vibrator;

 private:
  void DiscontinuousVibration() override {
    if (_ahapPattern) {
      Vibrator->VibrateAHAP();
    } else {
      VibrationManager::TransientVibration(0.96f, 0.38f);
    }
  }

  bool _ahapPattern;
};

}  // namespace zestivo
