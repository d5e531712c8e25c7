#pragma once

#include "game/minigames/shared/input_adapter.h"

namespace zestivo::chili_run {

namespace payload {

/// Only how far the finger went sideways, in pixels.
struct DeltaX {
  using Event = Signal<float>;
  static void Raise(const Event& event, const PointerEvent& pointer) { event.Raise(pointer.delta.x); }
};

}  // namespace payload

/// A press starts the run and drags steer it; nothing listens for the release.
class ChiliRunInputController final
    : public InputAdapter<zestivo::payload::Nothing, payload::DeltaX, zestivo::payload::Nothing> {};

}  // namespace zestivo::chili_run
