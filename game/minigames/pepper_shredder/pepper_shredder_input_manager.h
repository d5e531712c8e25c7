/*
 * Fixes what the shared adapter's signals carry: a pointer for selections and drags, nothing for
 * releases.
 */
#pragma once

#include "game/minigames/shared/input_adapter.h"

namespace zestivo::pepper_shredder {

class PepperShredderInputManager final : public InputAdapter<payload::Pointer, payload::Pointer, payload::Nothing> {};

}  // namespace zestivo::pepper_shredder
