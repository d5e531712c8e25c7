#pragma once

#include "engine/physics/collider.h"
#include "game/minigames/pull_the_pin_peppers/money_bale.h"

namespace zestivo::pull_the_pin_peppers {

/// On a trigger at a narrow passage: whatever falls into it slips through.
class Bottleneck final : public Component, public ContactListener {
 private:
  void OnTriggerEnter(Collider& other) override {
    if (auto* bale = other.GetNode().Find<MoneyBale>()) bale->ScaleDownCollider();
  }
};

}  // namespace zestivo::pull_the_pin_peppers
