#pragma once

#include "game/minigames/eating_contest/character_controller.h"
#include "game/minigames/grill_master/flame_jet.h"
#include "game/minigames/grill_master/torch_blower_behaviour.h"

namespace zestivo::grill_master {

/// The acting around the heat: the food shivers and spits sparks under the flame and pops when it is done, the
/// thermometer climbs, and the eater drools over it.
class Sizzle final : public Component {
 public:
  struct Settings {
    Ref<TorchBlowerBehaviour> heat;
    Ref<FlameJet> jet;
    Ref<Node> food;  ///< The model, which shivers.
    Ref<ParticleEmitter> embers;
    Ref<eating_contest::CharacterController> eater;
    Ref<Node> needle;  ///< Of the grill's thermometer.
  };

  explicit Sizzle(const Settings& settings) : _settings(settings) {}

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDone();

  Settings _settings;
  float _shiver = 0;
};

}  // namespace zestivo::grill_master
