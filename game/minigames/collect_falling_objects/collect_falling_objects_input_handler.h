#pragma once

#include "game/minigames/shared/input_adapter.h"

namespace zestivo::collect_falling_objects {

/// Only the drags of the oldest finger steer the character; presses and releases say nothing to this game.
class CollectFallingObjectsInputHandler final
    : public InputAdapter<payload::Nothing, payload::Pointer, payload::Nothing> {};

}  // namespace zestivo::collect_falling_objects
