#include "game/minigames/shared/drag_tool/ketchup_controller.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {

/// Holds the finger down and sweeps the flask across its whole range in rows, up and down again, until the magic has
/// covered the pepper.
Routine PlayMagicPepper(Finger& finger, const MiniGameManager& game) {
  const auto tool = FirstActive<KetchupController>(game.GetNode());
  const std::optional<Vec2> grip = ClearPointNear(ScreenShare(0.5f, 0.3f), game.GetNode());
  if (!tool || !grip) co_return;

  const Rect range = tool->Rig().range;
  const float depth = tool->GetNode().Position().z;
  constexpr int kRows = 6;
  co_await finger.Press(*grip);
  for (int pass = 0; pass < 4; ++pass) {
    for (int row = 0; row < kRows; ++row) {
      const float y = Lerp(range.min.y, range.max.y, (row + 0.5f) / kRows);
      for (const float x : row % 2 ? std::array{range.max.x, range.min.x} : std::array{range.min.x, range.max.x}) {
        const Vec2 way = OnScreen(game, Vec3(x, y, depth)) - OnScreen(game, tool->GetNode());
        co_await finger.MoveTo(finger.Position() + way, Finger::kCarefulSpeed);
        co_await finger.React();
      }
    }
  }
  co_await finger.Release();
}

}  // namespace zestivo::autoplay
