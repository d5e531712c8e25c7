#include "game/framework/input/input_position_util.h"
#include "game/minigames/collect_peppers/blower.h"
#include "game/minigames/collect_peppers/field.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using namespace collect_peppers;

constexpr float kWalkSpeed = 1000;
constexpr float kBlowSpeed = 650;
/// How far behind a pepper the blower starts its run.
constexpr float kRunUp = 2.6f;
constexpr float kNearestStart = -14.6f;
constexpr float kWidestLane = 6.4f;
/// A pepper this close to the near wall is blown back over it, as there is no getting behind it.
constexpr float kAgainstTheWall = kNearestStart + 1.4f;
constexpr float kOverTheWallSeconds = 1.4f;

Vec3 Under(Vec3 point) { return OnGround({point.x, point.z}); }

/// The loose pepper farthest from the eater.
std::optional<Vec3> Hindmost(const MiniGameManager& game) {
  std::optional<Vec3> hindmost;
  for (const auto& pepper : AllActive<Collectibles>(game.GetNode())) {
    const Vec3 place = Under(pepper->GetNode().Position());
    if (!pepper->IsCounted() && (!hindmost || place.z < hindmost->z)) hindmost = place;
  }
  return hindmost;
}

}  // namespace

/// Walks round behind the hindmost pepper, then blows it and all in its lane up to the eater; or, when it lies
/// against the near wall, blows it back over the planters.
Routine PlayCollectPeppersBlower(Finger& finger, const MiniGameManager& game) {
  const Node& blower = FirstActive<CollectLeavesBroomMover>(game.GetNode())->GetNode();
  const std::optional<Vec3> pepper = Hindmost(game);
  if (!pepper) co_return;
  const std::optional<Vec2> hold = ClearPointNear(OnScreen(game, blower), game.GetNode());
  if (!hold) co_return;
  co_await finger.Press(*hold);
  const Vec3 grip = InputPositionUtil::ScreenToWorldPosition(*hold, game.MiniGameCamera(), kGround) - blower.Position();

  const float lane = std::clamp(pepper->x + finger.Whim().Range(-0.5f, 0.5f), -kWidestLane, kWidestLane);
  if (pepper->z < kAgainstTheWall) {
    co_await finger.MoveTo(OnScreen(game, OnGround({lane, pepper->z + 5}) + grip), kWalkSpeed);
    co_await finger.MoveTo(OnScreen(game, OnGround({lane, pepper->z + 2}) + grip), kBlowSpeed);
    const double until = Time::Now() + kOverTheWallSeconds;
    while (Time::Now() < until) co_await NextFrame();
    co_await finger.Release();
    co_return;
  }
  const Vec3 start = OnGround({lane, std::max(pepper->z - kRunUp, kNearestStart)});
  // Round by the side, so as to blow as little as may be the wrong way.
  const float side = lane < 0 ? -kWidestLane - 1 : kWidestLane + 1;
  const Vec3 now = blower.Position();
  const std::vector<Vec2> round{OnScreen(game, OnGround({side, now.z}) + grip),
                                OnScreen(game, OnGround({side, start.z}) + grip), OnScreen(game, start + grip)};
  co_await finger.MoveAlong(round, kWalkSpeed);
  const Vec3 goal = OnGround({lane * 0.3f, CollectLeavesBroomMover::kFarthestZ});
  co_await finger.MoveTo(OnScreen(game, goal + grip), kBlowSpeed);
  co_await finger.React();
  co_await finger.Release();
}

}  // namespace zestivo::autoplay
