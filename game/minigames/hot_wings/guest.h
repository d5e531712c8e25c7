#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/hot_wings/timer_behaviour.h"

namespace zestivo::hot_wings {

/// The acting across the table: drools over the pouring, and tries a wing at each level of heat.
class Guest final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
    Ref<TimerBehaviour> timer;
    Ref<Node> bottle;
    Vec3 bowl;  ///< In the space of this component's node.
  };

  explicit Guest(const Settings& settings) : _settings(settings) {}

  /// With the index of the stick that the heat chart has lit.
  void OnHeat(int stick);

 private:
  void OnStart() override { _settings.eater->Watch(_settings.bottle); }
  void OnUpdate() override;
  Routine Taste(int bite);

  Settings _settings;
  bool _ablaze = false;
};

}  // namespace zestivo::hot_wings
