#pragma once

#include <btBulletCollisionCommon.h>

namespace zestivo::physics {

class Fixture;

/// Overlaps deeper than this are undone briskly, by moving the bodies without giving them speed.
inline constexpr float kDeepOverlap = 0.04f;

/// Decides which shapes collide, and gives each contact point the surfaces of its two colliders.
class CollisionRules final : public btCollisionDispatcher {
 public:
  explicit CollisionRules(btDefaultCollisionConfiguration& configuration);

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

/// The fixture behind one side of a contact point, given that side's object and index.
Fixture* FixtureAt(const btCollisionObject& object, int index);

float CombinedBounce(const Fixture& a, const Fixture& b);

}  // namespace zestivo::physics
