#include "game/minigames/grill_master/flame_jet.h"
#include "game/minigames/grill_master/torch_blower_behaviour.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using grill_master::FlameJet;
using grill_master::TorchBlowerBehaviour;

/// Strokes over the food once it is done, for char marks, before the finger lifts.
constexpr int kStrokesToChar = 6;

/// How near the screen's edge the finger may come before it takes a fresh grip.
constexpr float kEdge = 40;

/// Moves the finger by as much as the fire is off that point. Where that would leave the screen, as after a drag that
/// carried the torch far from the finger, it lets go and takes hold again at the grip first.
Routine BurnTowards(Finger& finger, const MiniGameManager& game, Ref<const FlameJet> jet, Vec3 point, Vec2 grip) {
  const Vec2 way = OnScreen(game, point) - OnScreen(game, jet->Aim());
  const Vec2 goal = finger.Position() + way;
  if (goal != glm::clamp(goal, Vec2(kEdge), ScreenShare(1, 1) - kEdge)) {
    co_await finger.Release();
    co_await finger.Press(grip);
  }
  co_await finger.MoveTo(finger.Position() + way, Finger::kCarefulSpeed);
  co_await Seconds(0.2f);
}

}  // namespace

/// Holds the torch down and sweeps its fire to and fro over the food until it is done and a little charred.
Routine PlayGrillMaster(Finger& finger, const MiniGameManager& game) {
  const auto jet = FirstActive<FlameJet>(game.GetNode());
  const auto heat = FirstActive<TorchBlowerBehaviour>(game.GetNode());
  const auto food = FirstActive<ChangeCounterBehaviour>(game.GetNode());
  const std::optional<Vec2> grip = ClearPointNear(ScreenShare(0.6f, 0.35f), game.GetNode());
  if (!jet || !heat || !food || !grip) co_return;

  co_await finger.Press(*grip);
  int strokesWhenDone = 0;
  for (int stroke = 0; strokesWhenDone < kStrokesToChar; ++stroke) {
    const float across = static_cast<float>(stroke % 5 - 2) * (stroke / 5 % 2 ? -1.1f : 1.1f);
    // The two rows of peppers.
    const float deep = (stroke % 2 ? 0.7f : -0.65f) + finger.Whim().Range(-0.15f, 0.15f);
    co_await BurnTowards(finger, game, jet, food->GetNode().ToWorld({across, 0.55f, deep}), *grip);
    if (heat->IsGrillFinished()) ++strokesWhenDone;
  }
  co_await finger.Release();
}

}  // namespace zestivo::autoplay
