/*
 * Taps at most one object per run: the first that passes the test is hovered over, tested again
 * and then tapped. If none passes, the routine ends without using the finger.
 */
#include "game/minigames/pick_the_papper/pickable_object.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using pick_the_papper::PickableObject;

/// Still on its plate, well inside the picture, and with nothing in front of it.
bool CanPick(const MiniGameManager& game, const PickableObject& pepper) {
  const Vec2 point = OnScreen(game, pepper.GetNode());
  const bool isInView = point.x > ScreenShare(0.1f, 0).x && point.x < ScreenShare(0.9f, 0).x;
  return !pepper.IsSelected() && isInView && TouchReaches(point, pepper.GetNode());
}

}  // namespace

Routine PlayPickThePapper(Finger& finger, const MiniGameManager& game) {
  const auto peppers = AllActive<PickableObject>(game.GetNode());
  const auto found =
      std::ranges::find_if(peppers, [&](Ref<const PickableObject> pepper) { return CanPick(game, *pepper); });
  if (found == peppers.end()) co_return;

  const Node& pepper = (*found)->GetNode();
  co_await finger.React();
  co_await finger.HoverOver(OnScreen(game, pepper));
  // The pepper may have moved, been selected or been covered during the two waits, so the test and
  // the tap point are both worked out afresh.
  if (CanPick(game, **found)) co_await finger.Tap(OnScreen(game, pepper));
}

}  // namespace zestivo::autoplay
