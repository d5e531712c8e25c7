#pragma once

#include <vector>

#include "game/minigames/hot_wings/chicken_wings_manager.h"
#include "game/minigames/hot_wings/timer_behaviour.h"

namespace zestivo::hot_wings {

/// Turns the wings from golden to glossy red while sauce goes into the bowl, those under the bottle first.
class Glazing final : public Component {
 public:
  struct Settings {
    Ref<ChickenWingsManager> wings;
    Ref<TimerBehaviour> timer;
    Ref<Node> bottle;
  };

  explicit Glazing(const Settings& settings) : _settings(settings), _coats(settings.wings->ChickenWings.size()) {}

 private:
  void OnUpdate() override;

  Settings _settings;
  std::vector<float> _coats;
};

}  // namespace zestivo::hot_wings
