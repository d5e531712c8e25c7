#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "game/minigames/harvest_pepper/harvest_pepper_behaviour.h"
#include "game/minigames/harvest_pepper/harvest_vacuum_controller.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using namespace harvest_pepper;

constexpr float kSweepSpeed = 1300;
constexpr float kArrived = 0.2f;
/// How far the head backs off from a pepper that was already inside it when the finger went down.
constexpr float kBackOff = 2.6f;
constexpr float kPatience = 4;
/// The finger lifts and starts again from the middle before it leaves the screen.
constexpr float kMargin = 90;

Vec2 Plan(Vec3 point) { return {point.x, point.z}; }

/// The nearest pepper still on its plant.
Ref<const HarvestPepperBehaviour> NextPepper(const MiniGameManager& game, Vec3 head) {
  Ref<const HarvestPepperBehaviour> next;
  float nearest = 0;
  for (const auto& pepper : AllActive<HarvestPepperBehaviour>(game.GetNode())) {
    if (pepper->IsVacuumed) continue;
    const float distance = glm::distance(Plan(pepper->GetNode().Position()), Plan(head));
    if (!next || distance < nearest) {
      next = pepper;
      nearest = distance;
    }
  }
  return next;
}

Vec2 OnTheScreen(Vec2 point) { return glm::clamp(point, Vec2(kMargin), Screen::Size() - kMargin); }

/// Where a stroke that moves the finger that far is best begun.
Vec2 StrokeStart(Vec2 stroke) { return OnTheScreen(Screen::Size() * 0.5f - stroke * 0.5f); }

}  // namespace

Routine PlayHarvestPepper(Finger& finger, const MiniGameManager& game) {
  const auto vacuum = FirstActive<HarvestVacuumController>(game.GetNode());
  const auto input = FirstActive<HarvestInputController>(game.GetNode());
  if (!vacuum || !input) co_return;
  const Node& head = vacuum->GetNode();
  const float step = vacuum->StepSize();

  while (const auto pepper = NextPepper(game, head.Position())) {
    if (!finger.IsDown()) {
      const Vec2 stroke = (Plan(pepper->GetNode().Position()) - Plan(head.Position())) / step;
      const std::optional<Vec2> hold = ClearPointNear(StrokeStart(stroke), input->GetNode());
      if (!hold) co_return;
      co_await finger.Press(*hold);
    }
    // A pepper that is already in the head when it starts is taken only once it comes in again.
    Vec2 aim = Plan(pepper->GetNode().Position());
    bool backingOff = false;
    const double givesUp = Time::Now() + kPatience;
    while (pepper && !pepper->IsVacuumed && Time::Now() < givesUp) {
      const Vec2 way = aim - Plan(head.Position());
      if (glm::length(way) < kArrived) {
        backingOff = !backingOff;
        const Vec2 pepperPlace = Plan(pepper->GetNode().Position());
        aim = backingOff ? pepperPlace + Vec2(pepperPlace.x > 0 ? -kBackOff : kBackOff, 0) : pepperPlace;
        continue;
      }
      const Vec2 target = OnTheScreen(finger.Position() + way / step);
      // At the edge of the screen: the rest of the way is another stroke.
      if (glm::distance(target, finger.Position()) < 1) break;
      co_await finger.StepTowards(target, kSweepSpeed);
    }
    if (pepper && !pepper->IsVacuumed) co_await finger.Release();
  }
  co_await finger.Release();
}

}  // namespace zestivo::autoplay
