#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/current.h"
#include "engine/physics/collider.h"

namespace zestivo {

namespace physics {
class World;
}

inline constexpr Vec3 kGravity{0, -9.81f, 0};

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

struct RayOptions {
  float maxDistance = kInfinity;
  LayerMask layers = kAllLayers;
  bool triggers = true;
};

/// The 3D simulation. Queries see the live colliders where their nodes are at this very moment, step or no step.
class Physics : public Current<Physics> {
 public:
  Physics();
  ~Physics();

  /// The nearest hit. A collider that the ray starts inside is not hit.
  static std::optional<RayHit> Raycast(const Ray& ray, const RayOptions& options = {});
  /// One hit for each collider, the nearest first.
  static std::vector<RayHit> RaycastAll(const Ray& ray, const RayOptions& options = {});

  /// Triggers included, in the order the colliders were enabled.
  static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = kNoRotation,
                                           LayerMask layers = kAllLayers);
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);

  /// Whether things on the two layers may touch, as `IgnoredLayers` has it.
  static bool LayersMeet(int a, int b);

  // The engine calls these, in the order of `Engine::RunFrame`.

  /// Simulates one fixed step and delivers its contacts.
  void Step();
  /// Once a frame, after the steps.
  void Interpolate();

 private:
  std::unique_ptr<physics::World> _world;
};

}  // namespace zestivo
