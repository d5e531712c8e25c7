/*
 * Tweens a node along a parabola from where its middle starts to wherever the target is by then.
 */
#include "game/art/effects/toss.h"

#include "engine/render/mesh_renderer.h"

namespace zestivo::art {
namespace {

Vec3 MiddleOf(const Node& node) {
  const auto* renderer = node.Find<MeshRenderer>();
  return node.ToWorld(renderer && renderer->GetMesh() ? renderer->GetMesh()->GetBounds().Center() : kZero);
}

}  // namespace

Tween Toss(Node& node, const Node& target, float height, float seconds) {
  const auto fly = [&node, goal = Ref(target), from = MiddleOf(node), height](float t) {
    // Measuring the middle again at each step keeps the path true even if the node turns or is
    // scaled in flight. The arc term peaks at t = 0.5 with exactly `height`. Once the target is
    // gone, the node stays where it is.
    if (goal) node.MoveBy(Lerp(from, goal->Position(), t) + kUp * (4 * height * t * (1 - t)) - MiddleOf(node));
  };
  return Tween::Value(node, 0.0f, 1.0f, seconds, fly);
}

}  // namespace zestivo::art
