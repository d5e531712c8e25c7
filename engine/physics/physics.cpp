/*
 * Answers ray and overlap queries from the world's live fixtures, and passes steps and
 * interpolation on to the world. A query goes through all the fixtures, filters by layer first and
 * tests geometry after that, so its cost grows with their number.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/detail/intersection.h"
#include "engine/physics/detail/world.h"
#include "engine/scene/scene.h"

namespace zestivo {
namespace {

using physics::Fixture;
using physics::Shape;
using physics::Volume;
using physics::World;

bool IsOnLayers(const Collider& collider, LayerMask layers) {
  return (layers & MaskOf(collider.GetNode().Layer())) != 0;
}

std::vector<Collider*> Overlapping(const Volume& volume, LayerMask layers) {
  std::vector<Collider*> found;
  for (Fixture* fixture : World::Get().Fixtures()) {
    Collider& collider = fixture->GetCollider();
    // Triggers are included here, while for rays an option decides.
    if (IsOnLayers(collider, layers) && Overlap(volume, fixture->VolumeNow())) found.push_back(&collider);
  }
  return found;
}

}  // namespace

Physics::Physics() : _world(std::make_unique<World>()) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, const RayOptions& options) {
  // Hits come sorted by distance, so the first is the nearest. This costs as much as asking for
  // all.
  const std::vector<RayHit> hits = RaycastAll(ray, options);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, const RayOptions& options) {
  std::vector<RayHit> hits;
  // A zero direction cannot be normalized, so such a ray hits nothing, and neither does one that
  // is not finite.
  if (!physics::IsSane(ray.origin) || !physics::IsSane(ray.direction) || ray.direction == kZero) return hits;
  // Makes (0, 0, 5) cast like (0, 0, 1), so that the direction's length does not stretch
  // `maxDistance`.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  for (Fixture* fixture : World::Get().Fixtures()) {
    Collider& collider = fixture->GetCollider();
    if (!IsOnLayers(collider, options.layers) || (collider.IsTrigger() && !options.triggers)) continue;
    if (const auto impact = CastRay(unit, options.maxDistance, fixture->VolumeNow())) {
      hits.push_back({collider, impact->point, impact->normal, impact->fraction});
    }
  }
  // Equal distances keep the order in which the fixtures were enabled.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
  return Overlapping({Shape::Box(halfExtents), {center, rotation}}, layers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  return Overlapping({Shape::Sphere(radius), {center}}, layers);
}

bool Physics::LayersMeet(int a, int b) { return World::Get().LayersMeet(a, b); }

void Physics::Step() {
  // A suspended scene skips its steps, while `Interpolate` has no such check.
  if (!Scene::IsSuspended()) _world->Step();
}

void Physics::Interpolate() { _world->Interpolate(); }

}  // namespace zestivo
