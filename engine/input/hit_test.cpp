/*
 * Finds what a screen point touches by asking layers and cameras from the top down until one
 * reports a hit. The stack is rebuilt for each test, so changes in order or membership count at
 * once. Cameras cast a ray and pass over colliders with no live handler on their node or its
 * ancestors.
 */
#include "engine/input/hit_test.h"

#include <algorithm>

#include "engine/input/pointer_handler.h"
#include "engine/physics/physics.h"

namespace zestivo {
namespace {

/// One level of the screen's stack: a layer or a camera.
struct Level {
  int order;
  const HitLayer* layer = nullptr;
  Camera* camera = nullptr;
};

std::vector<Level> StackFromTop() {
  std::vector<Level> stack;
  Camera::Live().ForEach([&](Camera& camera) {
    if (!camera.Lens.target) stack.push_back({.order = camera.Lens.order, .camera = &camera});
  });
  HitLayer::Live().ForEach([&](const HitLayer& layer) { stack.push_back({layer.HitOrder(), &layer}); });
  // Cameras are pushed before layers and ties keep that order until the reversal: camera C, then
  // layers A and B, all of equal order, come out as B, A, C.
  std::ranges::stable_sort(stack, {}, &Level::order);
  std::ranges::reverse(stack);
  return stack;
}

PointerHit HitThrough(Camera& camera, Vec2 point) {
  const Ray ray = camera.ScreenRay(point);
  const float depth = camera.Lens.farPlane - camera.Lens.nearPlane;
  // Depth runs along the camera's forward axis, so a slanted ray must go farther: a depth of 100
  // and a dot product of 0.5 give 200.
  const float reach = depth / glm::dot(ray.direction, camera.GetNode().Forward());
  for (const RayHit& hit : Physics::RaycastAll(ray, {.maxDistance = reach, .layers = camera.Lens.layers})) {
    Node& node = hit.collider->GetNode();
    // Reports the collider's own node, not the ancestor that may hold the handler.
    if (FindPointerReceiver(node)) return {node, camera, hit.point};
  }
  return {};
}

}  // namespace

Roster<HitLayer>& HitLayer::Live() {
  static Roster<HitLayer> live;
  return live;
}

PointerHit HitTest(Vec2 point) {
  for (const Level& level : StackFromTop()) {
    if (PointerHit hit = level.layer ? level.layer->HitAt(point) : HitThrough(*level.camera, point)) return hit;
  }
  return {};
}

// A node whose handlers are all disabled passes the touch on to its parent.
Node* FindPointerReceiver(Node& hit) {
  Node* node = &hit;
  while (node && LivePointerHandlers(*node).empty()) node = node->Parent();
  return node;
}

std::vector<Ref<Component>> LivePointerHandlers(const Node& node) {
  std::vector<Ref<Component>> handlers;
  for (int i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (component.IsLive() && dynamic_cast<PointerHandler*>(&component)) handlers.emplace_back(component);
  }
  return handlers;
}

}  // namespace zestivo
