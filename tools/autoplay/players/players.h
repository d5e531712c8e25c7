#pragma once

#include <string_view>

#include "tools/autoplay/finger.h"
#include "tools/autoplay/sight.h"

namespace zestivo::autoplay {

/// Plays a mini-game to its win from whatever state it is in. It may read the scene, but acts only through the finger:
/// it never calls game code that changes anything.
///
/// It starts a moment after play does, with the finger up. It may wait on `NextFrame`, `Seconds`, `RealSeconds`
/// and `Until`. It is dropped in mid-gesture when the level ends or is restarted, and when an ad or a popup comes up;
/// after such an interruption, and whenever it returns before the end, it is started afresh.
using Player = Routine(Finger& finger, const MiniGameManager& game);

/// By the name that `--game` takes. Throws `std::out_of_range` for a game without a player.
Player& PlayerOf(std::string_view game);

}  // namespace zestivo::autoplay
