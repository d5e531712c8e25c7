#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/minigames/pepper_shoot/duck_cannon_controller.h"
#include "game/minigames/pepper_shoot/duck_shoot_game_play.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using namespace pepper_shoot;

/// A duck is worth aiming at only while it is this far inside the screen's sides.
constexpr float kMargin = 160;
/// Of the crosshair from where it should be, in units of the stand.
constexpr float kCloseEnough = 0.35f;

Vec3 MiddleOf(const DuckBehaviour& duck) { return duck.GetNode().Get<Collider>().WorldBounds().Center(); }

bool IsInReach(const MiniGameManager& game, const DuckBehaviour& duck) {
  const float x = OnScreen(game, MiddleOf(duck)).x;
  return duck.IsMoving() && x > kMargin && x < Screen::Width() - kMargin;
}

/// Where the duck will be when a bag fired now reaches it, as the eye judges.
Vec2 Lead(const DuckBehaviour& duck, Vec3 muzzle) {
  const Vec3 middle = MiddleOf(duck);
  const float flight = glm::length(middle - muzzle) / WaterBagBehaviour::kBagSpeed + 0.05f;
  return {middle.x - duck.Speed() * flight, middle.y};
}

/// The nearest duck in reach, and a bonus one before any other.
Ref<const DuckBehaviour> Choose(const MiniGameManager& game, Vec2 crosshair) {
  Ref<const DuckBehaviour> best;
  float bestDistance = kInfinity;
  for (const Ref<const DuckBehaviour>& duck : AllActive<DuckBehaviour>(game.GetNode())) {
    if (!IsInReach(game, *duck)) continue;
    const Vec3 middle = MiddleOf(*duck);
    const float distance = glm::length(Vec2(middle.x, middle.y) - crosshair) - (duck->IsBonusDuck() ? 100 : 0);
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

  const auto aim = [&] {
    const Vec3 place = crosshair->GetNode().Position();
    return Vec2(place.x, place.y);
  };
  Ref<const DuckBehaviour> duck;
  co_await Until([&] { return static_cast<bool>(duck = Choose(game, aim())); });
  co_await finger.Press(ScreenShare(finger.Whim().Range(0.4f, 0.6f), finger.Whim().Range(0.3f, 0.45f)));

  // How far the crosshair's point goes for a unit of drag, from the length of the barrel's reach.
  const Node& barrel = *cannon.GetNode().FindDescendant("Barrel");
  const float reach = glm::length(barrel.FindDescendant("Aim")->Position() - barrel.Position());
  const float dragPerUnit = 6 * Screen::kDpi / DuckCannonController::kDistanceToAngleFactor * Degrees(1 / reach);
  const float closeEnough = kCloseEnough * barrel.WorldScale().x;
  const Vec3 muzzle = barrel.FindDescendant("Muzzle")->Position();
  float settled = 0;
  while (duck && IsInReach(game, *duck)) {
    const Vec2 off = Lead(*duck, muzzle) - aim();
    settled = glm::length(off) < closeEnough ? settled + Time::Delta() : 0;
    if (settled > 0.05f) break;
    co_await finger.StepTowards(finger.Position() + off * dragPerUnit, Finger::kCarefulSpeed);
  }
  co_await finger.Release();
  co_await Seconds(finger.Whim().Range(0.1f, 0.3f));
}

}  // namespace zestivo::autoplay
