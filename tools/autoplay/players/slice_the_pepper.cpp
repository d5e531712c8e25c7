#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {

/// The knife chops for as long as the screen is held.
Routine PlaySliceThePepper(Finger& finger, const MiniGameManager& game) {
  const std::optional<Vec2> point = ClearPointNear(ScreenShare(0.5f, 0.25f), game.GetNode());
  if (point) co_await finger.Hold(*point, finger.Whim().Range(1, 4));
}

}  // namespace zestivo::autoplay
