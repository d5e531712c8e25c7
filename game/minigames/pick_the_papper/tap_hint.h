#pragma once

#include "game/minigames/pick_the_papper/pick_the_pepper_level_data.h"

namespace zestivo::pick_the_papper {

/// Keeps the tutorial hand tapping on a passing pepper until the player has picked one.
class TapHint final : public Component {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Node> middle;  ///< The hand goes to the pepper nearest to this.
  };

  explicit TapHint(Settings settings) : _settings(settings) {}

  void Begin(PickThePepperLevelData& level);

 private:
  Routine PointAtPeppers(Ref<PickThePepperLevelData> level);
  void End();

  Settings _settings;
};

}  // namespace zestivo::pick_the_papper
