#pragma once

#include "engine/physics/collider.h"
#include "game/minigames/pull_the_pin_peppers/bales/money_bale.h"

namespace zestivo::pull_the_pin_peppers::bales {

/// On a trigger at a narrow passage: a bale that falls into it slips through.
class Bottleneck final : public Component, public ContactListener {
 public:
  struct Settings {
    int moneyLayer = kMoneyLayer;
  };

  explicit Bottleneck(const Settings& settings) : _moneyLayer(settings.moneyLayer) {}

 private:
  void OnTriggerEnter(Collider& other) override {
    if (other.GetNode().Layer() != _moneyLayer) return;
    if (auto* bale = other.GetNode().Find<MoneyBale>()) bale->ScaleDownCollider();
  }

  int _moneyLayer;
};

}  // namespace zestivo::pull_the_pin_peppers::bales
