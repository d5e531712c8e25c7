/*
 * Gives the broom's pointer input a component type of its own and adds nothing to the shared
 * adapter.
 */
#pragma once

#include "game/minigames/shared/input_adapter.h"

namespace zestivo::collect_peppers {

class CollectLeavesInputManager final : public InputAdapter<> {};

}  // namespace zestivo::collect_peppers
