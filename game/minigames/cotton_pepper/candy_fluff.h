#pragma once

#include "game/minigames/cotton_pepper/cotton_candy_simulator.h"

namespace zestivo::cotton_pepper {

/// The soft heart of the candy, which swells with the amount spun so that the strands have something to cling to.
class CandyFluff final : public Component {
 public:
  explicit CandyFluff(CottonCandySimulator& candy) : _candy(candy) {}

 private:
  void OnUpdate() override {
    const float share = std::min(1.0f, _candy->Amount() / _candy->MaxCapacity);
    GetNode().SetLocalScale(Vec3(0.85f * std::sqrt(share)));
  }

  Ref<CottonCandySimulator> _candy;
};

}  // namespace zestivo::cotton_pepper
