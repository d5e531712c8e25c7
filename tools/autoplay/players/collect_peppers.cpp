#include "game/framework/input/input_position_util.h"
#include "game/minigames/collect_peppers/field.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using namespace collect_peppers;

constexpr int kScoopsPerLoad = 3;
constexpr float kSweepSpeed = 1100;
constexpr float kGreatestBow = 0.35f;
constexpr float kArrivalDistance = 0.8f;
/// A broom that has not arrived by then is up against the fence.
constexpr float kPatience = 0.25f;
/// What lies this close is already in the broom's hollow.
constexpr float kHollow = 2.2f;

Vec3 Under(Vec3 point) { return OnGround({point.x, point.z}); }

/// A loose pepper outside the broom's hollow, preferring those that are near and far from the eater.
std::optional<Vec3> NextPepper(const MiniGameManager& game, Vec3 broom) {
  std::optional<Vec3> next;
  const auto cost = [&](Vec3 place) { return glm::distance(place, broom) + 0.6f * place.z; };
  for (const auto& pepper : AllActive<Collectibles>(game.GetNode())) {
    const Vec3 place = Under(pepper->GetNode().Position());
    if (pepper->IsCounted() || glm::distance(place, broom) < kHollow) continue;
    if (!next || cost(place) < cost(*next)) next = place;
  }
  return next;
}

/// `grip` is the way from the broom to the finger.
Routine Steer(Finger& finger, const MiniGameManager& game, const Node& broom, Vec3 grip, Vec3 to) {
  // A stroke that bows to one side or the other gets round an island sooner or later.
  const Vec3 bow = glm::cross(to - broom.Position(), kUp) * finger.Whim().Range(-kGreatestBow, kGreatestBow);
  const std::vector<Vec2> stroke{OnScreen(game, Lerp(broom.Position(), to, 0.5f) + bow + grip),
                                 OnScreen(game, to + grip)};
  co_await finger.MoveAlong(stroke, kSweepSpeed);
  const double givesUp = Time::Now() + kPatience;
  while (glm::distance(broom.Position(), to) > kArrivalDistance && Time::Now() < givesUp) co_await NextFrame();
}

}  // namespace

Routine PlayCollectPeppers(Finger& finger, const MiniGameManager& game) {
  const Node& broom = FirstActive<CollectLeavesBroomMover>(game.GetNode())->GetNode();
  const std::optional<Vec2> hold = ClearPointNear(OnScreen(game, broom), game.GetNode());
  if (!hold) co_return;
  co_await finger.Press(*hold);
  const Vec3 grip = InputPositionUtil::ScreenToWorldPosition(*hold, game.MiniGameCamera(), kGround) - broom.Position();

  for (int scoop = 0; scoop < kScoopsPerLoad; ++scoop) {
    const std::optional<Vec3> pepper = NextPepper(game, broom.Position());
    if (!pepper) break;
    co_await Steer(finger, game, broom, grip, *pepper);
  }
  // Up its own side first, to stay clear of an island.
  const Vec3 halfway = OnGround({broom.Position().x, std::max(broom.Position().z, -2.0f)});
  co_await finger.MoveTo(OnScreen(game, halfway + grip), kSweepSpeed);
  const Vec3 goal = OnGround({finger.Whim().Range(-1, 1), CollectLeavesBroomMover::kFarthestZ});
  co_await Steer(finger, game, broom, grip, goal);
  co_await finger.React();
  co_await finger.Release();
}

}  // namespace zestivo::autoplay
