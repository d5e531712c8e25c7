#pragma once

#include "game/minigames/shared/input_adapter.h"

namespace zestivo::peppermeter {

/// The press and the drags carry the pointer event; the release carries the last movement, which nobody reads.
class PeppermeterInputManager final : public InputAdapter<payload::Pointer, payload::Pointer, payload::Delta> {
 public:
  payload::Delta::Event& OnReleased = OnRelease;
};

}  // namespace zestivo::peppermeter
