#include "game/minigames/pepper_shredder/pepper_shredder_pepper_behaviour.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using pepper_shredder::PepperShredderPepperBehaviour;

/// A person rubs a few times, looks at the pepper, and rubs again.
constexpr int kStrokesPerRub = 6;
constexpr float kStrokeWidth = 0.22f;
constexpr float kRubSpeed = 1400;

}  // namespace

/// Rubs back and forth across the grater while there is pepper left.
Routine PlayPepperShredder(Finger& finger, const MiniGameManager& game) {
  const auto pepper = FirstActive<PepperShredderPepperBehaviour>(game.GetNode());
  if (!pepper || pepper->IsFinished()) {
    co_await Seconds(0.2f);
    co_return;
  }
  const Vec2 middle = OnScreen(game, pepper->GetNode().Position() + Vec3(0, 2.5f, 0));
  const std::optional<Vec2> start = ClearPointNear(middle, game.GetNode());
  if (!start) {
    co_await Seconds(0.2f);
    co_return;
  }
  const Vec2 across = ScreenShare(kStrokeWidth, 0) - ScreenShare(0, 0);
  co_await finger.Press(*start);
  for (int stroke = 0; stroke < kStrokesPerRub && !pepper->IsFinished(); ++stroke) {
    const float side = stroke % 2 ? -1.0f : 1.0f;
    co_await finger.MoveTo(*start + across * side * finger.Whim().Range(0.7f, 1.0f), kRubSpeed);
  }
  co_await finger.Release();
  co_await finger.React();
}

}  // namespace zestivo::autoplay
