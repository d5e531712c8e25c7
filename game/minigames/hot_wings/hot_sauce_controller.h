#pragma once

#include "game/minigames/hot_wings/hot_sauce_bottle.h"
#include "game/minigames/shared/drag_tool/drag_tool.h"

namespace zestivo::hot_wings {

/// Moves the bottle level over the table, in front of a camera that looks along -z.
class HotSauceController final : public DragTool {
 public:
  struct Settings {
    DragToolRig rig;
    Ref<HotSauceBottle> bottle;
  };

  explicit HotSauceController(const Settings& settings)
      : DragTool(settings.rig, {.right = kLeft, .up = kBack, .pulsePeriod = 0.15f}), _hotSauceBottle(settings.bottle) {}

  void Dispose() override {
    DragTool::Dispose();
    _hotSauceBottle->Dispose();
  }

 private:
  Ref<HotSauceBottle> _hotSauceBottle;
};

}  // namespace zestivo::hot_wings
