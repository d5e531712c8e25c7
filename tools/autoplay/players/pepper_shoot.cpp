#include "engine/core/time.h"
#include "game/minigames/pepper_shoot/duck_cannon_controller.h"
#include "game/minigames/pepper_shoot/duck_shoot_game_play.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using namespace pepper_shoot;

/// Roughly how far the finger must drag to move the crosshair by one unit, either way.
constexpr float kDragPerUnit = 23;
/// From the water up to the middle of a duck.
constexpr float kDuckMiddle = 1.4f;
/// A duck is worth aiming at only inside this stretch of the stand.
constexpr float kNearestX = -3.6f;
constexpr float kFurthestX = 4.6f;
constexpr float kCloseEnough = 0.3f;

/// Where the duck will be when a bag fired now reaches it, as the eye judges.
Vec2 Lead(const DuckBehaviour& duck, Vec3 muzzle) {
  const Vec3 place = duck.GetNode().Position();
  const float flight = glm::length(place - muzzle) / WaterBagBehaviour::kBagSpeed + 0.05f;
  return {place.x - duck.Speed() * flight, place.y + kDuckMiddle};
}

Ref<const DuckBehaviour> Choose(const Node& root, Vec2 crosshair) {
  Ref<const DuckBehaviour> best;
  float bestDistance = kInfinity;
  for (const Ref<const DuckBehaviour>& duck : AllActive<DuckBehaviour>(root)) {
    const Vec3 place = duck->GetNode().Position();
    if (!duck->IsMoving() || place.x < kNearestX + 0.6f || place.x > kFurthestX) continue;
    const float distance = glm::length(Vec2(place.x, place.y) - crosshair) - (duck->IsBonusDuck() ? 3 : 0);
    if (distance < bestDistance) best = duck, bestDistance = distance;
  }
  return best;
}

}  // namespace

/// One shot: it presses low on the screen, steers the crosshair ahead of a duck and lets go.
Routine PlayPepperShoot(Finger& finger, const MiniGameManager& game) {
  const auto play = FirstActive<DuckShootGamePlay>(game.GetNode());
  const auto crosshair = FirstActive<IndicatorTargetController>(game.GetNode());
  if (!play || !crosshair || play->IsGoalReached()) co_return;
  const DuckCannonController& cannon = play->Cannon();
  co_await Until([&] { return cannon.IsFireEnabled(); });

  const auto position = [&] {
    const Vec3 place = crosshair->GetNode().Position();
    return Vec2(place.x, place.y);
  };
  Ref<const DuckBehaviour> duck;
  co_await Until([&] { return static_cast<bool>(duck = Choose(game.GetNode(), position())); });
  co_await finger.Press(ScreenShare(finger.Whim().Range(0.4f, 0.6f), finger.Whim().Range(0.3f, 0.45f)));

  const Vec3 muzzle = cannon.GetNode().FindDescendant("Muzzle")->Position();
  float settled = 0;
  while (duck && duck->IsMoving() && duck->GetNode().Position().x > kNearestX) {
    const Vec2 off = Lead(*duck, muzzle) - position();
    settled = glm::length(off) < kCloseEnough ? settled + Time::Delta() : 0;
    if (settled > 0.05f) break;
    co_await finger.StepTowards(finger.Position() + off * kDragPerUnit, Finger::kCarefulSpeed);
  }
  co_await finger.Release();
  co_await Seconds(finger.Whim().Range(0.1f, 0.3f));
}

}  // namespace zestivo::autoplay
