#include "engine/physics/detail/collision_rules.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/detail/fixture.h"
#include "engine/physics/detail/round_box_contacts.h"

namespace zestivo::physics {
namespace {

// The share of an overlap that is undone in one step.
constexpr float kDeepRecovery = 0.8f;
constexpr float kShallowRecovery = 0.2f;

Fixture* FixtureOf(const btCollisionShape* shape) { return static_cast<Fixture*>(shape->getUserPointer()); }

/// A compound has no fixture of its own; its children are asked one by one.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  if (a->getShapeType() == EMPTY_SHAPE_PROXYTYPE || b->getShapeType() == EMPTY_SHAPE_PROXYTYPE) return false;
  return !FixtureOf(a) || !FixtureOf(b) || FixtureOf(a)->Meets(*FixtureOf(b));
}

/// The wrapper of a collider's own shape, which for a triangle is the surface above it.
const btCollisionObjectWrapper& Whole(const btCollisionObjectWrapper& part) {
  return FixtureOf(part.getCollisionShape()) ? part : Whole(*part.m_parent);
}

bool DressContact(btManifoldPoint& point, const btCollisionObjectWrapper* partA, int, int,
                  const btCollisionObjectWrapper* partB, int, int) {
  const Fixture& a = *FixtureOf(Whole(*partA).getCollisionShape());
  const Fixture& b = *FixtureOf(Whole(*partB).getCollisionShape());
  point.m_combinedFriction = (a.GetCollider().GetSurface().friction + b.GetCollider().GetSurface().friction) / 2;
  point.m_combinedRestitution = CombinedBounce(a, b);
  point.m_contactPointFlags |= BT_CONTACT_FLAG_HAS_CONTACT_ERP;
  point.m_contactERP = point.getDistance() < -kDeepOverlap ? kDeepRecovery : kShallowRecovery;
  point.m_index0 = Whole(*partA).m_index;
  point.m_index1 = Whole(*partB).m_index;
  return true;
}

}  // namespace

CollisionRules::CollisionRules(btDefaultCollisionConfiguration& configuration) : btCollisionDispatcher(&configuration) {
  // Shapes of every size count as touching from the same small distance, spheres too.
  setDispatcherFlags(0);
  registerCollisionCreateFunc(
      SPHERE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
      configuration.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE));
  UseExactRoundBoxContacts(*this);
  gCompoundChildShapePairCallback = ShapesMeet;
  gCompoundCompoundChildShapePairCallback = ShapesMeet;
  gContactAddedCallback = DressContact;
}

bool CollisionRules::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->isActive() || b->isActive()) && ShapesMeet(a->getCollisionShape(), b->getCollisionShape());
}

Fixture* FixtureAt(const btCollisionObject& object, int index) {
  const btCollisionShape* shape = object.getCollisionShape();
  return FixtureOf(shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getChildShape(index) : shape);
}

float CombinedBounce(const Fixture& a, const Fixture& b) {
  return Clamp01(std::max(a.GetCollider().GetSurface().bounce, b.GetCollider().GetSurface().bounce));
}

}  // namespace zestivo::physics
