/*
 * Combines the dynamic fixtures of a body into one Bullet shape, with a frame that tells where its
 * centre of mass lies relative to the node.
 */
#include "engine/physics/detail/body_shape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace zestivo::physics {

BodyShape::BodyShape(const std::vector<Fixture*>& fixtures, const Pose& node) {
  for (const Fixture* fixture : fixtures) {
    const Volume& volume = fixture->GetVolume();
    if (fixture->GetRole() != Role::Dynamic || volume.bounds.IsEmpty()) continue;
    _parts.push_back({fixture->Serial(), volume.shape, node.Inverse() * volume.pose});
  }
  if (_parts.empty()) {
    // A rigid body needs some shape even when no part qualifies.
    _whole.reset(new btEmptyShape());
  } else if (_parts.size() == 1) {
    // A lone part needs no compound; its own pose becomes the frame.
    _frame = _parts.front().fromNode;
  } else {
    JoinParts();
  }
}

void BodyShape::JoinParts() {
  float totalBulk = 0;
  for (const Part& part : _parts) {
    const Vec3 size = part.shape.BoundsAt({}).Size();
    const float bulk = size.x * size.y * size.z;
    // The centre is weighted by the volume of each bounding box: a bulk of 1 at x = 0 and 3 at x =
    // 4 put it at 3.
    _frame.position += part.fromNode.position * bulk;
    totalBulk += bulk;
  }
  _frame.position /= totalBulk;

  auto* compound = new btCompoundShape();
  _whole.reset(compound);
  // Bullet takes a shape's origin as its centre of mass, so the children are placed relative to
  // the frame.
  for (const Part& part : _parts) compound->addChildShape(ToBullet(_frame.Inverse() * part.fromNode), part.shape.Get());
}

Vec3 BodyShape::Inertia(float mass) const {
  if (_parts.empty()) return Vec3(mass);
  btVector3 inertia;
  Get()->calculateLocalInertia(mass, inertia);
  // A needle or a speck would spin up without bound.
  const float least = std::max(inertia[inertia.maxAxis()] * 0.05f, mass * 1e-4f);
  return glm::max(FromBullet(inertia), Vec3(least));
}

bool BodyShape::HoldsInPlace(const Fixture& fixture, const Pose& node) const {
  constexpr float kTolerance = 1e-3f;
  const auto part = std::ranges::find(_parts, fixture.Serial(), &Part::serial);
  if (part == _parts.end()) return false;
  // What separates the fixture's present pose from where the built shape has it.
  const Pose drift = (node * part->fromNode).Inverse() * fixture.GetVolume().pose;
  // The length of this part of the quaternion is the sine of half the angle, so the tolerance is
  // about 0.002 radians.
  const Vec3 turn(drift.rotation.x, drift.rotation.y, drift.rotation.z);
  return glm::length(drift.position) < kTolerance && glm::length(turn) < kTolerance;
}

}  // namespace zestivo::physics
