#pragma once

#include "engine/physics/collider.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/collect_peppers/collect_leaves_base_magnet.h"

namespace zestivo::collect_peppers {

/// The triggers around the field: a pepper that gets out counts as collected, and is taken away.
class PepperBorderBehaviour final : public Component, public ContactListener {
 public:
  explicit PepperBorderBehaviour(CollectLeavesBaseMagnet& baseMagnet) : _baseMagnet(baseMagnet) {}

  Signal<Node&> Escaped;

 private:
  void OnTriggerEnter(Collider& other) override {
    auto* pepper = other.GetNode().Find<Collectibles>();
    if (!pepper) return;
    _baseMagnet->Count(*pepper);
    Escaped.Raise(pepper->GetNode());
    pepper->GetNode().SetActive(false);
    VibrationManager::Vibrate(HapticKind::HeavyImpact);
  }

  Ref<CollectLeavesBaseMagnet> _baseMagnet;
};

}  // namespace zestivo::collect_peppers
