#pragma once

#include "game/framework/hosting/mini_game_template.h"

namespace zestivo::pepper_ninja {

/// "Drag & Cut The Peppers!": swipe a throwing star through the peppers that fly over a dojo's courtyard, and fill the
/// blender with the halves.
MiniGameTemplate Template();

}  // namespace zestivo::pepper_ninja
