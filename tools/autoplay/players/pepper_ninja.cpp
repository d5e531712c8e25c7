#include "game/minigames/pepper_ninja/blade.h"
#include "game/minigames/pepper_ninja/pepper_ninja_pepper_behaviour.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using pepper_ninja::PepperNinjaCutterController;
using pepper_ninja::PepperNinjaPepperBehaviour;

/// The finger presses again on the blade once the two have drifted this far apart, at the edges of its range.
constexpr float kGreatestDrift = 160;
/// How far past the pepper a stroke aims, so that it goes through and not just up to it.
constexpr float kFollowThrough = 140;
constexpr float kLookAhead = 0.12f;
constexpr float kPatience = 4;
constexpr float kStrokeSpeed = 2200;

/// The blade waits at the nearest point of its range for a pepper that is not yet within it.
Vec3 WithinReach(Vec3 place) {
  using namespace pepper_ninja;
  return {std::clamp(place.x, kBladeMinX + 0.2f, kBladeMaxX - 0.2f),
          std::clamp(place.y, kBladeMinY + 0.2f, kBladeMaxY - 0.2f), 0};
}

}  // namespace

/// Waits for a pepper to come within the blade's reach, then strokes the blade through where it is going.
Routine PlayPepperNinja(Finger& finger, const MiniGameManager& game) {
  const auto cutter = FirstActive<PepperNinjaCutterController>(game.GetNode());
  const auto pepper = FirstActive<PepperNinjaPepperBehaviour>(game.GetNode());
  if (!cutter || !pepper) {
    co_await NextFrame();
    co_return;
  }
  const Node& blade = cutter->GetNode();
  if (!finger.IsDown() || glm::distance(finger.Position(), OnScreen(game, blade)) > kGreatestDrift) {
    const std::optional<Vec2> grip = ClearPointNear(OnScreen(game, blade), game.GetNode());
    if (!grip) co_return;
    co_await finger.Press(*grip);
  }

  Vec3 last = pepper->GetNode().Position();
  const double givesUp = Time::Now() + kPatience;
  while (pepper && pepper->GetNode().IsActiveInScene() && Time::Now() < givesUp) {
    const Vec3 place = pepper->GetNode().Position();
    const Vec3 ahead = place + (place - last) / std::max(Time::Delta(), 1e-3f) * kLookAhead;
    last = place;
    if (glm::distance(finger.Position(), OnScreen(game, blade)) > kGreatestDrift) co_return;
    const Vec3 aim = WithinReach(ahead);
    const Vec2 way = OnScreen(game, aim) - OnScreen(game, blade);
    const float length = glm::length(way);
    // Only a pepper within reach is worth a stroke through it; the others are waited for.
    const Vec2 through = aim != ahead || length < 1 ? Vec2(0) : way / length * kFollowThrough;
    if (glm::length(way + through) < 4) {
      co_await NextFrame();
      continue;
    }
    co_await finger.StepTowards(finger.Position() + way + through, kStrokeSpeed);
  }
}

}  // namespace zestivo::autoplay
