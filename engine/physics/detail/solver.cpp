/*
 * Wraps a Bullet world that runs one fixed step per call and wakes the surroundings of what is
 * added, placed or removed. Coming touches are announced with `ExpectTouch` before `Step`: each
 * becomes a one-point manifold that brakes the two, and after the simulation `SettleExpected` adds
 * the bounce and releases the manifolds. `TakeHeardTouches` then joins these touches with the
 * contacts that the dispatcher holds, for fixtures with a listener.
 */
#include "engine/physics/detail/solver.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/time.h"
#include "engine/physics/detail/collision_rules.h"
#include "engine/physics/detail/fixture.h"

namespace zestivo::physics {
namespace {

constexpr float kSecondsStillBeforeSleep = 0.5f;
constexpr float kSlowestBounce = 1;
constexpr float kWakeReach = 0.05f;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 2048;
  return info;
}

class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  /// Joins their two bodies into one island, as the manifolds of overlapping bodies do.
  btAlignedObjectArray<btPersistentManifold*>& ExpectedManifolds() { return m_predictiveManifolds; }
  using btDiscreteDynamicsWorld::releasePredictiveContacts;

 private:
  // Looking ahead and kinematic velocities are ours.
  void createPredictiveContacts(btScalar) override {}
  // The library's version would replace the velocities that `Obstacle::TravelTo` sets by ones
  // worked out from stored transforms.
  void saveKinematicState(btScalar) override {}
};

// The box that the broadphase last stored. The object must be in the world, or it has no handle.
Bounds KnownBounds(const btRigidBody& object) {
  return {FromBullet(object.getBroadphaseHandle()->m_aabbMin), FromBullet(object.getBroadphaseHandle()->m_aabbMax)};
}

// Positive while the two approach. The normal points towards `a`, so with (1, 0, 0), `a` at rest
// and `b` moving at (3, 0, 0), the result is 3.
float ClosingSpeed(const Touch& touch) {
  const btVector3 relative =
      touch.b->SolverObject()->getLinearVelocity() - touch.a->SolverObject()->getLinearVelocity();
  return glm::dot(FromBullet(relative), touch.normal);
}

bool IsHeard(const Fixture& a, const Fixture& b) { return !a.Listeners().empty() || !b.Listeners().empty(); }

}  // namespace

// The world refers to the members above it, so it is declared last and destroyed first.
struct Solver::Library {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  CollisionRules rules{configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver impulses;
  DynamicsWorld world{&rules, &broadphase, &impulses, &configuration};
};

struct Solver::Expected {
  Touch touch;
  float closingSpeed;
  btPersistentManifold* manifold;
};

Solver::Solver() : _library(std::make_unique<Library>()) {
  gDeactivationTime = kSecondsStillBeforeSleep;
  // Sleeping objects keep their stored boxes, so whoever moves one must update its box, as `Place`
  // does.
  _library->world.setForceUpdateAllAabbs(false);
  _library->world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
  _library->world.getSolverInfo().m_splitImpulsePenetrationThreshold = -kDeepOverlap;
}

Solver::~Solver() = default;

void Solver::Add(btRigidBody& object) {
  // Comes before the body is added, since adding would otherwise give it the world's gravity.
  object.setFlags(BT_DISABLE_WORLD_GRAVITY);
  object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  _library->world.addRigidBody(&object);
  _library->world.updateSingleAabb(&object);
  Wake(KnownBounds(object));
}

void Solver::Remove(btRigidBody& object) {
  Wake(KnownBounds(object));
  _library->world.removeRigidBody(&object);
}

void Solver::Place(btRigidBody& object, const Pose& pose) {
  // Wakes those at the old place, which may have lost their support. The second call is for the
  // new place.
  Wake(KnownBounds(object));
  object.setCenterOfMassTransform(ToBullet(pose));
  object.setInterpolationWorldTransform(object.getWorldTransform());
  _library->world.updateSingleAabb(&object);
  Wake(KnownBounds(object));
}

void Solver::Wake(const Bounds& region) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
      return true;
    }
  } waker;
  _library->broadphase.aabbTest(ToBullet(region.min - kWakeReach), ToBullet(region.max + kWakeReach), waker);
}

void Solver::ExpectTouch(const Touch& touch, float gap) {
  btRigidBody& a = *touch.a->SolverObject();
  btRigidBody& b = *touch.b->SolverObject();
  a.activate();
  b.activate();
  // It acts through the centres of mass: a body that could turn out of the way would pass.
  btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(touch.normal), gap);
  point.m_positionWorldOnA = a.getCenterOfMassPosition();
  point.m_positionWorldOnB = b.getCenterOfMassPosition();
  btPersistentManifold* manifold = _library->rules.getNewManifold(&a, &b);
  manifold->addManifoldPoint(point, true);
  _library->world.ExpectedManifolds().push_back(manifold);
  _expected.push_back({touch, ClosingSpeed(touch), manifold});
}

void Solver::Step(int iterations) {
  _library->world.getSolverInfo().m_numIterations = iterations;
  // With 0 substeps the library simulates exactly the given time instead of saving it up.
  _library->world.stepSimulation(Time::kFixedStep, 0);
  SettleExpected();
}

/// An expected touch only brakes the two so that they end the step touching. This completes the blow.
void Solver::SettleExpected() {
  for (auto& [touch, closingSpeed, manifold] : _expected) {
    touch.impulse = manifold->getContactPoint(0).getAppliedImpulse();
    if (touch.impulse <= 0) continue;
    btRigidBody& a = *touch.a->SolverObject();
    btRigidBody& b = *touch.b->SolverObject();
    // For a closing speed of 10 before, 2 left and a bounce of 0.5, the excess is 2 + 5 = 7. With
    // inverse masses of 1 and 0 the blow is 7, and the two part at 5.
    const float excess = ClosingSpeed(touch) + CombinedBounce(*touch.a, *touch.b) * closingSpeed;
    const float blow = std::max(excess, 0.0f) / (a.getInvMass() + b.getInvMass());
    a.applyCentralImpulse(ToBullet(touch.normal * blow));
    b.applyCentralImpulse(ToBullet(touch.normal * -blow));
    touch.impulse += blow;
    if (IsHeard(*touch.a, *touch.b)) _metAsExpected.push_back(touch);
  }
  _expected.clear();
  // Comes after the impulses are read and before `TakeHeardTouches`, which would otherwise find
  // these manifolds among the dispatcher's.
  _library->world.releasePredictiveContacts();
}

std::vector<Touch> Solver::TakeHeardTouches() {
  std::vector<Touch> touches = std::exchange(_metAsExpected, {});
  for (int i = 0; i < _library->rules.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *_library->rules.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      Fixture* a = FixtureAt(*manifold.getBody0(), point.m_index0);
      Fixture* b = FixtureAt(*manifold.getBody1(), point.m_index1);
      if (!IsHeard(*a, *b)) break;
      touches.push_back(
          {a, b, FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB), point.getAppliedImpulse()});
    }
  }
  return touches;
}

}  // namespace zestivo::physics
