/*
 * Keeps a collider's place in the simulation up to date with its node. Refresh compares version
 * counters, re-measures what differs and raises flags; Commit then clears the flags and passes the
 * change to the body or the obstacle, so it has to follow Refresh. Queries between steps use a
 * snapshot of their own and leave those flags alone.
 */
#include "engine/physics/detail/fixture.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/obstacle.h"
#include "engine/physics/detail/world.h"

namespace zestivo::physics {
namespace {

/// A scale read back from a turning node wavers in its last digits.
bool IsSameScale(Vec3 a, Vec3 b) { return glm::distance(a, b) <= 1e-4f * glm::length(a); }

Pose PoseOf(const Collider& collider, const Shape& shape) {
  const Node& node = collider.GetNode();
  // The shape was made at world scale, so its offset is turned by the node but not scaled again.
  return Pose{node.ToWorld(collider.Center()), node.Rotation()} * Pose{shape.Offset()};
}

void CollectListeners(const Node& node, std::vector<Listener>& listeners) {
  for (int i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (auto* hooks = dynamic_cast<ContactListener*>(&component)) listeners.push_back({component, hooks});
  }
}

}  // namespace

// Add runs before the members declared after _serial are initialised, so it must not read them.
Fixture::Fixture(Collider& collider)
    : _collider(collider), _node(collider.GetNode()), _serial(World::Get().Add(*this)) {}

Fixture::~Fixture() {
  LeaveBody();
  World::Get().Remove(*this);
}

Volume Fixture::Measure(const Collider& collider) {
  const Shape shape = collider.MakeShape(collider.GetNode().WorldScale());
  return {shape, PoseOf(collider, shape)};
}

const Volume& Fixture::VolumeNow() {
  if (IsCurrent(_simulated)) return _simulated.volume;
  if (!IsCurrent(_queried)) {
    // Starting from the simulated snapshot lets Update reuse its shape if the node has just moved.
    // _simulated itself stays out of date, so the next Refresh still notices the move.
    _queried = _simulated;
    Update(_queried);
  }
  return _queried.volume;
}

bool Fixture::Meets(const Fixture& other) const {
  return (!_body || _body != other._body) && &_node != &other._node && World::Get().LayersMeet(_layer, other._layer) &&
         !_collider.Ignores(other._collider);
}

Vec3 Fixture::PlannedMotion() const {
  if (_role == Role::Dynamic) return _body->PlannedMotion();
  return _obstacle ? _obstacle->PlannedMotion() : kZero;
}

btRigidBody* Fixture::SolverObject() const {
  if (_role == Role::Dynamic) return &_body->SolverObject();
  return _obstacle ? &_obstacle->SolverObject() : nullptr;
}

void Fixture::Refresh() {
  // The body comes first: the due role depends on it, and a new body resets the listeners'
  // revision that the next line compares.
  if (!IsCurrent(_simulated) || _bodiesRevision != World::Get().BodiesRevision()) RefreshBody();
  if (_listenersRevision != ContactListener::Revision()) RefreshListeners();
  if (_role != DueRole() || _layer != _node.Layer()) Invalidate();
  if (IsCurrent(_simulated)) return;

  // A fixture that stops being dynamic has to leave the joined shape, and Commit marks the body
  // just for fixtures whose role is dynamic now.
  if (_body && _role != DueRole()) _body->MarkReshaped();
  _role = DueRole();
  _layer = _node.Layer();
  const Pose before = GetVolume().pose;
  if (Update(_simulated)) {
    // The collision rules find the fixture through this pointer, so a new shape needs it before it
    // reaches the solver.
    GetVolume().shape.Get()->setUserPointer(this);
    _reshaped = _changed = true;
  } else if (GetVolume().pose != before) {
    _moved = _changed = true;
  }
}

void Fixture::Commit() {
  const bool reshaped = std::exchange(_reshaped, false);
  // Both flags are cleared even when there is nothing to do. `_moved` stands first so that
  // short-circuiting cannot skip its reset.
  if (!std::exchange(_moved, false) && !reshaped) return;

  const bool blocks = (_role == Role::Scenery || _role == Role::Kinematic) && !GetVolume().bounds.IsEmpty();
  // An obstacle is never reshaped in place; it is dropped here and made anew below.
  if (reshaped || !blocks) _obstacle.reset();
  if (_role == Role::Dynamic) {
    // Moving along with the body changes nothing in the joined shape; moving relative to it does.
    if (reshaped || !_body->HoldsInPlace(*this)) _body->MarkReshaped();
  } else if (blocks && !_obstacle) {
    _obstacle = std::make_unique<Obstacle>(GetVolume());
  } else if (_role == Role::Kinematic && _obstacle) {
    _obstacle->TravelTo(GetVolume(), _body->Options().continuous);
  } else if (_obstacle) {
    _obstacle->JumpTo(GetVolume());
  }
}

void Fixture::FinishStep() {
  if (_obstacle) _obstacle->FinishStep();
}

// What a body passed through in this step must be looked at again in the next, even if it has stopped by then.
void Fixture::SettleChanges() { _changed = _body && _body->LastMotion() != kZero; }

void Fixture::LeaveBody() {
  // `_body` is already null when Detach runs. The Invalidate that follows makes the next Refresh
  // look for a body again.
  if (_body) std::exchange(_body, nullptr)->Detach(*this);
  Invalidate();
}

bool Fixture::IsCurrent(const Snapshot& snapshot) const {
  return snapshot.valid && snapshot.nodeVersion == _node.PlacementVersion() && snapshot.revision == _collider._revision;
}

bool Fixture::Update(Snapshot& snapshot) const {
  const Vec3 scale = _node.WorldScale();
  const bool reshaped =
      !snapshot.valid || snapshot.revision != _collider._revision || !IsSameScale(snapshot.scale, scale);
  if (reshaped) {
    snapshot.volume = Measure(_collider);
    // Stored just when the shape is made, so slow drift is measured against the shape's real scale
    // and cannot creep past the tolerance unnoticed.
    snapshot.scale = scale;
  } else {
    snapshot.volume.MoveTo(PoseOf(_collider, snapshot.volume.shape));
  }
  snapshot.nodeVersion = _node.PlacementVersion();
  snapshot.revision = _collider._revision;
  snapshot.valid = true;
  return reshaped;
}

void Fixture::RefreshBody() {
  _bodiesRevision = World::Get().BodiesRevision();
  Body* body = World::Get().BodyAbove(_node);
  if (body == _body && _simulated.valid) return;
  // Makes Refresh collect the listeners again, even when the body is the same but the snapshot was
  // invalidated.
  _listenersRevision = 0;
  if (body == _body) return;
  LeaveBody();
  _body = body;
  if (_body) _body->Attach(*this);
}

void Fixture::RefreshListeners() {
  _listenersRevision = ContactListener::Revision();
  _listeners.clear();
  CollectListeners(_node, _listeners);
  // The body's node hears of its fixtures' contacts too; the test keeps a collider on that same
  // node from being listed twice.
  if (_body && &_body->GetNode() != &_node) CollectListeners(_body->GetNode(), _listeners);
  _changed = true;
}

Role Fixture::DueRole() const {
  // Being a trigger outranks the body, so a trigger on a dynamic body adds nothing to its solid
  // shape.
  if (_collider.IsTrigger()) return Role::Trigger;
  if (!_body) return Role::Scenery;
  return _body->Options().kinematic ? Role::Kinematic : Role::Dynamic;
}

}  // namespace zestivo::physics
