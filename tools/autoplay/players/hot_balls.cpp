#include "engine/physics2d/rigid_body_2d.h"
#include "game/minigames/hot_balls/hot_balls_controller.h"
#include "game/minigames/hot_balls/levels.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using hot_balls::Ball;

constexpr float kRestingSpeed = 0.4f;
/// World units between the points of a dig, and how far it leans towards the pot for each unit down.
constexpr float kDigStep = 0.45f;
constexpr float kLean = 0.45f;
constexpr float kDigSpeed = 900;
/// How far across a tunnel to a cold nest may go for each unit down, for a ball to roll along it.
constexpr float kSteepest = 1.1f;
/// Digs stop short of the screen's lower edge; the camera follows the ball down and the next dig goes on from there.
constexpr float kLowestShare = 0.08f;

bool InGround(const Ball& ball) {
  const auto* body = ball.GetNode().Find<RigidBody2D>();
  return ball.IsCollected() && body && body->IsSimulated() && ball.GetNode().Position().y > hot_balls::kPotRim;
}

float Speed(const Ball& ball) {
  const Vec2 velocity = ball.GetNode().Get<RigidBody2D>().Velocity();
  return std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
}

}  // namespace

/// Finds a hot ball that has come to rest in the ground and digs a sloping tunnel from it towards the pot, as far as
/// the screen shows.
Routine PlayHotBalls(Finger& finger, const MiniGameManager& game) {
  co_await Seconds(0.3f);
  std::vector<Ref<const Ball>> hot;
  for (const Ref<const Ball>& ball : AllActive<Ball>(game.GetNode())) {
    if (InGround(*ball)) hot.push_back(ball);
  }
  if (hot.empty()) co_return;
  const Ball* resting = nullptr;
  for (const Ref<const Ball>& ball : hot) {
    if (Speed(*ball) > kRestingSpeed) continue;
    if (!resting || ball->GetNode().Position().y < resting->GetNode().Position().y) resting = ball.Get();
  }
  if (!resting) co_return;

  const Vec3 start = resting->GetNode().Position();
  const float lowest = ScreenShare(0, kLowestShare).y;
  std::vector<Vec2> path{OnScreen(game, start)};
  // A cold nest below that a tunnel can slope down to, on the way: its balls turn hot too.
  for (const Ref<const Ball>& ball : AllActive<Ball>(game.GetNode())) {
    const Vec3 cold = ball->GetNode().Position();
    const float drop = start.y - cold.y;
    if (ball->IsCollected() || drop < 1 || std::abs(cold.x - start.x) > kSteepest * drop) continue;
    if (OnScreen(game, cold).y < lowest) continue;
    path.push_back(OnScreen(game, cold));
    co_await finger.Drag(path, kDigSpeed);
    co_await Seconds(0.8f);
    co_return;
  }
  Vec3 at = start;
  while (at.y > -0.6f) {
    at.y -= kDigStep;
    const float toward = -at.x;
    at.x += std::clamp(toward, -kDigStep * kLean, kDigStep * kLean);
    const Vec2 point = OnScreen(game, at);
    if (point.y < lowest) break;
    path.push_back(point);
  }
  if (path.size() < 2) co_return;
  co_await finger.Drag(path, kDigSpeed);
  // Give the ball a moment to start rolling before looking again.
  co_await Seconds(0.8f);
}

}  // namespace zestivo::autoplay
