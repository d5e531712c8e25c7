#pragma once

#include "game/minigames/magic_pepper/magic_pepper_minigame_manager.h"
#include "game/minigames/shared/drag_tool/ketchup_controller.h"

namespace zestivo::magic_pepper {

/// The squirting flask of potion, at `place` in the set, inside `range` of the world's x and y.
KetchupController& AddBottle(Node& set, MagicPepperInputManager& input, Vec3 place, Rect range);

/// Stars that spring up wherever a drop of the stream lands.
void AddGlints(Node& set, ParticleEmitter& stream);

}  // namespace zestivo::magic_pepper
