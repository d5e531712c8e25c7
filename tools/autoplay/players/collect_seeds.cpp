#include "engine/physics/colliders.h"
#include "game/minigames/collect_seeds/collect_seeds_level_manager.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using collect_seeds::CollectSeeds_SeedBehaviour;
using collect_seeds::CollectSeedsKnifeController;
using collect_seeds::CollectSeedsLevelManager;

constexpr float kStrokeSpeed = 700;
/// How near the screen's edge the finger may come before it takes a fresh grip.
constexpr float kEdge = 40;

/// The middle of the part of the knife that takes seeds.
Vec3 Blade(const Node& knife) { return knife.Position() + knife.Get<BoxCollider>().Center() * Vec3(1, 1, 0); }

/// Strokes to and fro across the lower screen until the knife is through the pepper.
Routine Cut(Finger& finger, const CollectSeedsKnifeController& knife) {
  const Vec2 left = ScreenShare(0.25f, 0.3f);
  const Vec2 right = ScreenShare(0.75f, 0.3f);
  co_await finger.Press(right);
  while (knife.IsCutStage()) {
    co_await finger.MoveTo(left, kStrokeSpeed);
    if (!knife.IsCutStage()) break;
    co_await finger.MoveTo(right, kStrokeSpeed);
  }
  co_await finger.Release();
}

/// Steers the knife over the nearest seed that is still in the pepper.
Routine Scrape(Finger& finger, const MiniGameManager& game, const CollectSeedsLevelManager& level) {
  const Node& knife = level.Knife().GetNode();
  const Vec2 grip = ScreenShare(0.5f, 0.3f);
  co_await finger.Press(grip);
  for (;;) {
    const CollectSeeds_SeedBehaviour* next = nullptr;
    float nearest = kInfinity;
    for (const auto& seed : level.Seeds()) {
      const float distance = glm::distance(Vec2(seed->GetNode().Position()), Vec2(Blade(knife)));
      if (!seed->IsCollected && distance < nearest) nearest = distance, next = seed.Get();
    }
    if (!next) break;
    // The knife follows the finger's movement, not its place: lead it there a little at a time.
    const Vec2 way = OnScreen(game, next->GetNode().Position()) - OnScreen(game, Blade(knife));
    // It runs on ahead of the finger, the more so at a low frame rate: lead it a share of the way at a time.
    const Vec2 share = way * 0.15f;
    const Vec2 step = glm::length(share) > 12 ? glm::normalize(share) * 12.0f : share;
    // Where the knife lies far from the finger, as after a wild drag, the finger would reach the screen's edge first.
    const Vec2 goal = finger.Position() + step;
    if (goal != glm::clamp(goal, Vec2(kEdge), ScreenShare(1, 1) - kEdge)) {
      co_await finger.Release();
      co_await finger.Press(grip);
      continue;
    }
    co_await finger.StepTowards(goal, kStrokeSpeed);
  }
  co_await finger.Release();
}

}  // namespace

Routine PlayCollectSeeds(Finger& finger, const MiniGameManager& game) {
  const Ref<const CollectSeedsLevelManager> level = FirstActive<CollectSeedsLevelManager>(game.GetNode());
  if (!level) co_return;
  const CollectSeedsKnifeController& knife = level->Knife();
  if (knife.IsCutStage()) {
    co_await Cut(finger, knife);
  } else {
    co_await Scrape(finger, game, *level);
  }
  co_await NextFrame();
}

}  // namespace zestivo::autoplay
