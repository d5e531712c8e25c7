/*
 * Gives the game its own input type: drags and touches carry a pointer, releases carry nothing.
 */
#pragma once

#include "game/minigames/shared/input_adapter.h"

namespace zestivo::collect_seeds {

class CollectSeedsInputManager final : public InputAdapter<payload::Pointer, payload::Pointer, payload::Nothing> {};

}  // namespace zestivo::collect_seeds
