#include "game/minigames/collect_falling_objects/collect_falling_objects_controller.h"
#include "game/minigames/collect_falling_objects/orchard.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using collect_falling_objects::CollectFallingObjectCharacter;
using collect_falling_objects::CollectFallingObjectsController;
using collect_falling_objects::FallingItems;

/// A pepper that comes down this near the middle of the head is caught; a pinecone is kept further away.
constexpr float kCatchReach = 1.0f;
constexpr float kDodgeReach = 1.7f;
/// The finger lifts and starts again in the middle before it runs off the screen.
constexpr float kEdgeShare = 0.08f;

struct Landing {
  float x;
  float seconds;
  bool good;
};

/// Where each falling thing will pass the height of the head, from how it moves now.
std::vector<Landing> Landings(const MiniGameManager& game, float headY) {
  std::vector<Landing> landings;
  for (const Ref<const FallingItems>& stream : AllActive<FallingItems>(game.GetNode())) {
    const auto& emitter = stream->GetNode().Get<ParticleEmitter>();
    for (const ParticleEmitter::Particle& particle : emitter.Particles()) {
      const float fall = emitter.Options.gravity.y * particle.scale;
      const float height = particle.position.y - headY;
      // Solves height + vy t + fall t^2 / 2 = 0 for the later root.
      const float vy = particle.velocity.y;
      const float discriminant = vy * vy - 2 * fall * height;
      if (height < -0.5f || !(fall < 0) || discriminant < 0) continue;
      const float seconds = (-vy - std::sqrt(discriminant)) / fall;
      landings.push_back({particle.position.x + particle.velocity.x * seconds, seconds,
                          collect_falling_objects::IsGood(stream->Kind())});
    }
  }
  return landings;
}

/// The place along the cart's way that catches the most of what comes soonest, and keeps clear of the bad things.
float Aim(const std::vector<Landing>& landings, float from, float min, float max) {
  float best = from;
  float bestWorth = -kInfinity;
  for (float x = min; x <= max + 1e-3f; x += 0.25f) {
    float worth = -0.02f * std::abs(x - from);
    for (const Landing& landing : landings) {
      const float soon = 1 / (0.4f + landing.seconds);
      const float gap = std::abs(x - landing.x);
      if (landing.good && gap < kCatchReach) worth += soon;
      if (!landing.good && gap < kDodgeReach) worth -= 1.5f * soon;
    }
    if (worth > bestWorth) {
      bestWorth = worth;
      best = x;
    }
  }
  return best;
}

}  // namespace

/// Holds a finger down in the middle of the screen and steers the cart under the next peppers, away from the pinecones
/// and pebbles, by sliding it sideways.
Routine PlayCollectFallingObjects(Finger& finger, const MiniGameManager& game) {
  const auto controller = FirstActive<CollectFallingObjectsController>(game.GetNode());
  if (!controller || !controller->CurrentLevel() || !controller->CurrentLevel()->Character().IsMoving()) {
    co_await NextFrame();
    co_return;
  }
  const CollectFallingObjectCharacter& character = controller->CurrentLevel()->Character();
  const float step = character.Tuning().targetStepSize;
  co_await finger.Press(ScreenShare(0.5f + finger.Whim().Range(-0.1f, 0.1f), 0.3f));
  while (character.IsMoving()) {
    const float rig = character.GetNode().Position().x;
    const float at = character.Target().LocalPosition().x;
    const float aim = Aim(Landings(game, character.Model().Position().y + collect_falling_objects::kHeadOnCart.y),
                          at + rig, character.Tuning().xClampMin + rig, character.Tuning().xClampMax + rig) -
                      rig;
    const Vec2 point = finger.Position() + Vec2((aim - at) / step, 0);
    const float share = point.x / ScreenShare(1, 1).x;
    if (share < kEdgeShare || share > 1 - kEdgeShare) break;
    co_await finger.StepTowards(point);
  }
  co_await finger.Release();
}

}  // namespace zestivo::autoplay
