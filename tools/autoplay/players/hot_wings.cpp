/*
 * Steers a dragged tool by feedback: each of the 25 strokes picks a random goal around the bowl,
 * measures on screen how far the tool is from it, and moves the finger by that difference.
 */
#include "game/minigames/hot_wings/hot_sauce_controller.h"
#include "game/minigames/hot_wings/sauce_bowl_ground.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {

/// Drags the bottle until it is over the bowl, and stirs it about there.
Routine PlayHotWings(Finger& finger, const MiniGameManager& game) {
  const auto tool = FirstActive<hot_wings::HotSauceController>(game.GetNode());
  const auto bowl = FirstActive<hot_wings::SauceBowlGround>(game.GetNode());
  const std::optional<Vec2> grip = ClearPointNear(ScreenShare(0.55f, 0.35f), game.GetNode());
  if (!tool || !bowl || !grip) co_return;

  co_await finger.Press(*grip);
  for (int stroke = 0; stroke < 25; ++stroke) {
    const Vec2 stir = finger.Whim().InCircle() * 1.3f;
    const Vec3 goal = bowl->GetNode().Position() + Vec3(stir.x, 0, stir.y);
    // The finger moves by what the tool is off, not to the goal itself, so it may grip anywhere;
    // what one stroke misses is measured again in the next.
    const Vec2 way = OnScreen(game, goal) - OnScreen(game, tool->GetNode());
    co_await finger.MoveTo(finger.Position() + way, Finger::kCarefulSpeed);
    co_await finger.React();
  }
  co_await finger.Release();
}

}  // namespace zestivo::autoplay
