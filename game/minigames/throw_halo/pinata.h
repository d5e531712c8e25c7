#pragma once

#include "engine/scene/node.h"

namespace zestivo::throw_halo {

/// A paper star that swings across the line of fire and stops any pepper it meets.
class Pinata final : public Component {
 public:
  static constexpr float kRadius = 0.55f;

  void Burst();
};

void AddPinata(Node& level);

}  // namespace zestivo::throw_halo
