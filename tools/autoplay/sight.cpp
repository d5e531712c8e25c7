/*
 * Converts places in the world to points on the screen, and uses the engine's hit test to tell
 * which node a touch there would reach. `ClearPointNear` builds on both checks in `IsClear`: it
 * tries the wanted point first and then rings of points around it, each wider than the last.
 */
#include "tools/autoplay/sight.h"

#include "engine/core/screen.h"
#include "engine/input/hit_test.h"
#include "tools/autoplay/finger.h"

namespace zestivo::autoplay {
namespace {

constexpr float kRingSpacing = 3 * Finger::kAimError;
constexpr int kPointsInRing = 8;

Vec2 AroundRing(Vec2 center, float radius, int index) {
  const float angle = kTau * index / kPointsInRing;
  return center + radius * Vec2(std::cos(angle), std::sin(angle));
}

bool IsClear(Vec2 point, const Node& node) {
  if (!Rect{Vec2(0), Screen::Size()}.Contains(point) || !TouchReaches(point, node)) return false;
  // Every second index gives the points to the right, above, left and below, each as far off as
  // the finger may miss.
  for (int i = 0; i < kPointsInRing; i += 2) {
    if (!TouchReaches(AroundRing(point, Finger::kAimError, i), node)) return false;
  }
  return true;
}

}  // namespace

Vec2 OnScreen(const Camera& camera, Vec3 world) { return camera.WorldToScreen(world); }

Vec2 OnScreen(const MiniGameManager& game, Vec3 world) { return OnScreen(game.MiniGameCamera(), world); }

Vec2 OnScreen(const MiniGameManager& game, const Node& node) { return OnScreen(game, node.Position()); }

Vec2 ScreenShare(float x, float y) { return Screen::Size() * Vec2(x, y); }

const Node* ReceiverAt(Vec2 point) {
  const PointerHit hit = HitTest(point);
  return hit ? FindPointerReceiver(*hit.node) : nullptr;
}

bool TouchReaches(Vec2 point, const Node& node) {
  const Node* receiver = ReceiverAt(point);
  return receiver && receiver->IsWithin(node);
}

std::optional<Vec2> ClearPointNear(Vec2 point, const Node& node, float radius) {
  if (IsClear(point, node)) return point;
  // The last ring never lies beyond the radius: if the aim error were 5, the rings would be 15
  // apart, and a radius of 40 would allow those at 15 and 30.
  for (float ring = kRingSpacing; ring <= radius; ring += kRingSpacing) {
    for (int i = 0; i < kPointsInRing; ++i) {
      if (const Vec2 candidate = AroundRing(point, ring, i); IsClear(candidate, node)) return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace zestivo::autoplay
