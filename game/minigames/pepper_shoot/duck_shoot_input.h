#pragma once

#include "game/minigames/shared/input_adapter.h"

namespace zestivo::pepper_shoot {

/// The whole screen aims the cannon: the press, the drags and the release, each with the pointer's screen position.
class UIInputEventHandlerDuckShoot final
    : public InputAdapter<payload::Position, payload::Position, payload::Position> {};

}  // namespace zestivo::pepper_shoot
