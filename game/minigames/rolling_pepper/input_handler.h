#pragma once

#include "game/minigames/shared/input_adapter.h"

namespace zestivo::rolling_pepper {

/// The whole screen: a press, and the drags of the oldest finger. A release means nothing here.
class InputHandler final : public InputAdapter<payload::Pointer, payload::Pointer, payload::Nothing> {};

}  // namespace zestivo::rolling_pepper
