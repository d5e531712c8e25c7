#include "engine/physics/colliders.h"
#include "game/minigames/fly_board_river/flyboard_game_controller.h"
#include "game/minigames/fly_board_river/input_container.h"
#include "game/minigames/fly_board_river/markers.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using namespace fly_board_river;

/// Room left between the rider's volume and an obstacle's.
constexpr float kMargin = 0.5f;
/// How far ahead it looks for what comes next.
constexpr float kHorizon = 45;

/// A box of the river's frame, in the target's terms: where the target must not be for the rider to miss it.
struct Keep {
  float ahead;
  Vec2 min;
  Vec2 max;

  bool Holds(Vec2 point) const { return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y; }
};

struct View {
  const PlayerCharacter& rider;
  Vec3 position;
  Vec3 forward;
  /// From the target to the middle of the rider's volume, and its radius.
  float rise;
  float radius;

  float Ahead(const Node& node) const { return glm::dot(node.Position() - position, forward); }
};

std::optional<Vec2> NextGate(const MiniGameManager& game, const View& view, float& ahead) {
  std::optional<Vec2> next;
  for (const auto& marker : AllActive<ScoreTrigger>(game.GetNode())) {
    const Node& hoop = marker->GetNode();
    const float distance = view.Ahead(hoop);
    if (distance < 0.5f || distance > kHorizon || (next && distance >= ahead)) continue;
    ahead = distance;
    next = Vec2(hoop.LocalPosition()) - Vec2(0, view.rise);
  }
  return next;
}

/// The obstacles level with the nearest one not yet passed.
std::vector<Keep> NextObstacles(const MiniGameManager& game, const View& view) {
  std::vector<Keep> all;
  for (const auto& marker : AllActive<ObstacleTrigger>(game.GetNode())) {
    const Node& hazard = marker->GetNode();
    const auto& box = hazard.Get<BoxCollider>();
    const Vec3 middle = hazard.LocalPosition() + box.Center();
    const float reach = view.radius + kMargin;
    const float ahead = view.Ahead(hazard);
    if (ahead < -(box.Size().z / 2 + reach) || ahead > kHorizon) continue;
    all.push_back({ahead, Vec2(middle - box.Size() / 2.0f) - Vec2(reach, reach + view.rise),
                   Vec2(middle + box.Size() / 2.0f) + Vec2(reach, reach - view.rise)});
  }
  if (all.empty()) return all;
  const float nearest = std::ranges::min(all, {}, &Keep::ahead).ahead;
  std::erase_if(all, [nearest](const Keep& keep) { return keep.ahead > nearest + 5; });
  return all;
}

/// Where the target should be now: through the next hoop, unless an obstacle comes first; then a point clear of it.
Vec2 Plan(const MiniGameManager& game, const View& view) {
  const Vec2 now(view.rider.TargetPosition());
  float gateAhead = kHorizon;
  const std::optional<Vec2> gate = NextGate(game, view, gateAhead);
  const Vec2 goal = gate.value_or(now);
  const std::vector<Keep> obstacles = NextObstacles(game, view);
  if (obstacles.empty() || obstacles.front().ahead > gateAhead + 1) return goal;

  const auto clamp = [](Vec2 point) { return glm::clamp(point, PlayerCharacter::kMin, PlayerCharacter::kMax); };
  const auto clear = [&](Vec2 point) {
    return std::ranges::none_of(obstacles, [point](const Keep& keep) { return keep.Holds(point); });
  };
  std::vector<Vec2> candidates{clamp(goal)};
  for (const Keep& keep : obstacles) {
    candidates.push_back(clamp({goal.x, keep.max.y + 0.1f}));
    candidates.push_back(clamp({goal.x, keep.min.y - 0.1f}));
    candidates.push_back(clamp({keep.min.x - 0.1f, goal.y}));
    candidates.push_back(clamp({keep.max.x + 0.1f, goal.y}));
    candidates.push_back(clamp({keep.max.x + 0.1f, keep.max.y + 0.1f}));
    candidates.push_back(clamp({keep.min.x - 0.1f, keep.max.y + 0.1f}));
  }
  // The shortest way round that still heads for the hoop.
  const Vec2 rider(view.rider.Model().LocalPosition());
  const auto cost = [&](Vec2 point) { return glm::distance(point, rider) + 0.5f * glm::distance(point, goal); };
  std::optional<Vec2> best;
  for (const Vec2& candidate : candidates) {
    if (clear(candidate) && (!best || cost(candidate) < cost(*best))) best = candidate;
  }
  return best.value_or(goal);
}

}  // namespace

/// Holds a finger on the river and steers the rider's target through each hoop, round or over what is in the way.
Routine PlayFlyBoardRiver(Finger& finger, const MiniGameManager& game) {
  const Ref<const FlyboardGameController> controller = FirstActive<FlyboardGameController>(game.GetNode());
  const Ref<const InputContainer> surface = FirstActive<InputContainer>(game.GetNode());
  if (!controller || !surface) co_return;
  const auto playing = [&] {
    using Phase = FlyboardGameController::Phase;
    return controller && (controller->CurrentPhase() == Phase::Waiting || controller->CurrentPhase() == Phase::Riding);
  };
  if (!playing()) co_return;
  const std::optional<Vec2> hold = ClearPointNear(ScreenShare(0.5f, 0.4f), surface->GetNode());
  if (!hold) co_return;
  co_await finger.Press(*hold);
  const double pressed = Time::Now();

  const PlayerCharacter& rider = controller->Player();
  const auto& volume = rider.Model().Get<SphereCollider>();
  while (playing()) {
    using Phase = FlyboardGameController::Phase;
    if (controller->CurrentPhase() == Phase::Waiting) {
      // The press went elsewhere: lift and try again.
      if (Time::Now() > pressed + 0.5) break;
      co_await NextFrame();
      continue;
    }
    const Node& rig = rider.GetNode();
    const View view{rider, rig.Position(), rig.Forward(), volume.Center().y, volume.Radius()};
    const Vec2 gap = Plan(game, view) - Vec2(rider.TargetPosition());
    co_await finger.StepTowards(finger.Position() + gap / PlayerCharacter::kStepPerPixel, Finger::kUsualSpeed);
  }
  co_await finger.Release();
}

}  // namespace zestivo::autoplay
