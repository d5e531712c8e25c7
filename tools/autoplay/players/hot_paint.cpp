#include "game/minigames/hot_paint/crated_pepper.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using hot_paint::CratedPepper;
using hot_paint::SprayJet;

/// Moves the finger by as much as the paint is off that point.
Routine SprayTowards(Finger& finger, const MiniGameManager& game, Ref<const SprayJet> jet, Vec3 point) {
  const Vec2 way = OnScreen(game, point) - OnScreen(game, jet->Spot());
  co_await finger.MoveTo(finger.Position() + way, Finger::kCarefulSpeed);
  co_await Seconds(0.1f);
}

}  // namespace

/// Goes up and down each pepper that is still pale, and over all of them again if that was not enough.
Routine PlayHotPaint(Finger& finger, const MiniGameManager& game) {
  const auto jet = FirstActive<SprayJet>(game.GetNode());
  if (!jet) co_return;
  const std::optional<Vec2> grip = ClearPointNear(OnScreen(game, jet->Spot()), game.GetNode());
  if (!grip) co_return;
  co_await finger.Press(*grip);

  const auto peppers = AllActive<CratedPepper>(game.GetNode());
  const bool allCovered = std::ranges::all_of(peppers, [](const auto& pepper) { return pepper->IsCovered(); });
  for (const auto& pepper : peppers) {
    for (int stroke = 0; stroke < 4 && (allCovered || !pepper->IsCovered()); ++stroke) {
      const Vec3 mark(stroke < 2 ? -0.3f : 0.3f, stroke % 3 == 0 ? 0.5f : -0.6f, 0);
      co_await SprayTowards(finger, game, jet, pepper->GetNode().ToWorld(mark));
    }
  }
  co_await finger.Release();
}

}  // namespace zestivo::autoplay
