#include "game/minigames/pepper_pipe/pipe_cell_behaviour.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using pepper_pipe::PipeCellBehaviour;

/// What a person reads off the wall: the tile's angle against the one at which its pipe would join its neighbours.
bool LooksOutOfPlace(const PipeCellBehaviour& cell) {
  return !pepper_pipe::SitsRight(pepper_pipe::WholeDegrees(cell.GetNode().Euler().z), cell.TargetEulerZ,
                                 cell.ModularValue());
}

}  // namespace

/// Taps the tiles that are turned wrong, one at a time, and watches each settle before the next.
Routine PlayPepperPipe(Finger& finger, const MiniGameManager& game) {
  for (const Ref<const PipeCellBehaviour>& cell : AllActive<PipeCellBehaviour>(game.GetNode())) {
    if (!cell->IsIdle() || !LooksOutOfPlace(*cell)) continue;
    const Vec2 point = OnScreen(game, cell->GetNode());
    co_await finger.React();
    co_await finger.Tap(point);
    co_await Until([cell] { return !cell || cell->IsIdle(); });
    co_return;
  }
}

}  // namespace zestivo::autoplay
