/*
 * Replaces Bullet's test of spheres and capsules against boxes. The dispatcher asks the factory
 * for an algorithm, which moves the round shape's centre or cap centres into the box's space,
 * finds the nearest places on the box and reports them as contacts, less the radius. A capsule
 * gets a contact for each cap and, if its middle is nearer, one between them.
 */
#include "engine/physics/detail/round_box_contacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace zestivo::physics {
namespace {

/// A place on a box, in the box's own space.
struct Nearest {
  btVector3 point;
  btVector3 normal;
  float distance;  ///< Negative from the inside.
};

btVector3 Clamped(btVector3 point, const btVector3& half) {
  point.setMax(-half);
  point.setMin(half);
  return point;
}

Nearest NearestOnBox(const btVector3& from, const btVector3& half) {
  btVector3 point = Clamped(from, half);
  // Clamping moved the point, so it lay outside. The threshold keeps the division away from a
  // length near 0.
  if (const float distance = from.distance(point); distance > 1e-6f)
    return {point, (from - point) / distance, distance};

  // Inside, the way out is through the nearest face. With a half size of (1, 1, 1), the point
  // (0.5, 0, -0.9) has depths (0.5, 1, 0.1), which gives normal (0, 0, -1) and distance -0.1.
  const btVector3 depths = half - from.absolute();
  const int axis = depths.minAxis();
  btVector3 normal(0, 0, 0);
  normal[axis] = from[axis] < 0 ? -1 : 1;
  point[axis] = half[axis] * normal[axis];
  return {point, normal, -depths[axis]};
}

/// The point of the segment that is nearest to the box, found by halving towards falling distance.
btVector3 NearestOnSegment(btVector3 from, btVector3 to, const btVector3& half) {
  const btVector3 along = to - from;
  // The distance to a box has a single valley along a line, so the sign of the dot product tells
  // which half holds it. Ten halvings leave 1/1024 of the segment.
  for (int i = 0; i < 10; ++i) {
    const btVector3 middle = (from + to) / 2;
    ((middle - Clamped(middle, half)).dot(along) < 0 ? from : to) = middle;
  }
  return (from + to) / 2;
}

/// From the centre of a capsule to that of one of its caps; nothing for a sphere.
btVector3 HalfShaft(const btCollisionShape& shape) {
  btVector3 shaft(0, 0, 0);
  if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return shaft;
  const auto& capsule = static_cast<const btCapsuleShape&>(shape);
  shaft[capsule.getUpAxis()] = capsule.getHalfHeight();
  return shaft;
}

class RoundBoxContacts final : public btCollisionAlgorithm {
 public:
  /// The library lends a manifold for shapes that it tests only in passing.
  explicit RoundBoxContacts(const btCollisionAlgorithmConstructionInfo& info)
      : btCollisionAlgorithm(info), _manifold(info.m_manifold), _ownsManifold(!_manifold) {}

  ~RoundBoxContacts() override {
    if (_ownsManifold && _manifold) m_dispatcher->releaseManifold(_manifold);
  }

  void processCollision(const btCollisionObjectWrapper* round, const btCollisionObjectWrapper* box,
                        const btDispatcherInfo&, btManifoldResult* result) override {
    // Both orders are registered. The round shape has to come first in a new manifold, since the
    // normals point away from the box.
    if (round->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) std::swap(round, box);
    if (!_manifold) _manifold = m_dispatcher->getNewManifold(round->getCollisionObject(), box->getCollisionObject());
    result->setPersistentManifold(_manifold);
    AddContacts(*round, *box, *result);
    if (_ownsManifold) result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (_ownsManifold && _manifold) manifolds.push_back(_manifold);
  }

 private:
  static void AddContacts(const btCollisionObjectWrapper& round, const btCollisionObjectWrapper& box,
                          btManifoldResult& result) {
    const btTransform& toWorld = box.getWorldTransform();
    const btTransform toBox = toWorld.inverseTimes(round.getWorldTransform());
    const btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
    // Bullet reports the radius as the margin of spheres and capsules.
    const float radius = round.getCollisionShape()->getMargin();
    const auto add = [&](const Nearest& on) {
      // A centre 0.4 from the surface with a radius of 0.5 gives -0.1, an overlap.
      result.addContactPoint(toWorld.getBasis() * on.normal, toWorld * on.point, on.distance - radius);
    };

    const btVector3 shaft = HalfShaft(*round.getCollisionShape());
    const Nearest head = NearestOnBox(toBox * shaft, half);
    add(head);
    if (shaft.isZero()) return;
    const Nearest tail = NearestOnBox(toBox * -shaft, half);
    add(tail);
    const Nearest waist = NearestOnBox(NearestOnSegment(toBox * shaft, toBox * -shaft, half), half);
    // Serves a capsule whose middle lies across an edge or a smaller box. Flat on a face, the
    // distances agree and the two caps suffice.
    if (waist.distance < std::min(head.distance, tail.distance) - 1e-3f) add(waist);
  }

  btPersistentManifold* _manifold;
  bool _ownsManifold;
};

struct Factory final : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper*,
                                                 const btCollisionObjectWrapper*) override {
    // The dispatcher frees the algorithm itself, so the memory has to come from its pool.
    return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundBoxContacts))) RoundBoxContacts(info);
  }
};

}  // namespace

void UseExactRoundBoxContacts(btCollisionDispatcher& dispatcher) {
  // The dispatcher keeps only the pointer, so the factory must outlive it.
  static Factory factory;
  for (const int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
    dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &factory);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &factory);
  }
}

}  // namespace zestivo::physics
