#pragma once

#include "game/minigames/shared/input_adapter.h"

namespace zestivo::pepper_ninja {

/// The press with its screen position, each drag with its movement, and the release.
class PepperNinjaInputManager final : public InputAdapter<payload::Position, payload::Delta, payload::Nothing> {};

}  // namespace zestivo::pepper_ninja
