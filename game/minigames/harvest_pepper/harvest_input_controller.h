#pragma once

#include "game/minigames/shared/input_adapter.h"

namespace zestivo::harvest_pepper {

namespace payload {

/// The delta, and the pointer's screen height beside it.
struct DeltaAndHeight {
  using Event = Signal<Vec3, float>;
  static void Raise(const Event& event, const PointerEvent& pointer) {
    event.Raise({pointer.delta, 0}, pointer.position.y);
  }
};

}  // namespace payload

class HarvestInputController final
    : public InputAdapter<zestivo::payload::Position, payload::DeltaAndHeight, zestivo::payload::Nothing> {};

}  // namespace zestivo::harvest_pepper
