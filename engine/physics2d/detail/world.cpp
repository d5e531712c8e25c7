/*
 * Runs the flat simulation on Box2D, one fixed step at a time. A step reads moved nodes into their
 * bodies, brings colliders up to date, lets the solver advance, writes the results to the nodes
 * and only then tells listeners about contacts. Placement versions and `_bodiesRevision` show what
 * has changed since the last look, so that the rest is left alone. Contacts are merely noted while
 * the solver runs, because it is locked then and listeners may create or destroy bodies.
 */
#include "engine/physics2d/detail/world.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/contact_listener_2d.h"

namespace zestivo::physics2d {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider2D& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer); }

float TurnAboutZ(const Node& node) { return Radians(ToEuler(node.Rotation()).z); }

/// The frame of a body whose node is there: its place in the plane, and its turn about z.
Mat4 BodyFrame(const Node& node) {
  // Without z or scale in this frame, the node's scale stays in the matrices measured against it
  // and so reaches the shapes.
  const Vec3 position = node.Position();
  return ComposeMatrix({position.x, position.y, 0}, AngleAxis(Degrees(TurnAboutZ(node)), kForward), kOne);
}

// The tolerance absorbs the rounding in a matrix that is computed afresh each time a body moves;
// an exact comparison would rebuild fixtures for nothing.
bool Same(const Mat4& a, const Mat4& b) {
  for (int column = 0; column < 4; ++column) {
    if (glm::any(glm::greaterThan(glm::abs(a[column] - b[column]), Vec4(1e-3f)))) return false;
  }
  return true;
}

void DestroyFixtures(std::vector<b2Fixture*>& fixtures) {
  // The solver wakes what touched them.
  for (b2Fixture* fixture : fixtures) fixture->GetBody()->DestroyFixture(fixture);
  fixtures.clear();
}

// Starts at the node itself and passes over bodies that are not live, so a collider may belong to
// one further up.
RigidBody2D* BodyAbove(const Node& start) {
  for (const Node* node = &start; node; node = node->Parent()) {
    RigidBody2D* body = node->Find<RigidBody2D>();
    if (body && body->IsLive()) return body;
  }
  return nullptr;
}

// Collects the listeners before calling the first, since a call may add, remove or destroy
// components. The references and the checks before each call then skip what has gone or been
// disabled in the meantime.
void TellListeners(Collider2D& own, Collider2D& other, bool trigger, bool begins, Vec2 point, Vec2 normal) {
  Node& node = own.GetNode();
  const RigidBody2D* body = own.Body();
  // Null when the body sits on the collider's own node, whose listeners would otherwise hear the
  // same event twice.
  Node* bodyNode = body && &body->GetNode() != &node ? &body->GetNode() : nullptr;
  std::vector<Ref<Component>> listeners;
  for (Node* holder : {&node, bodyNode}) {
    if (!holder) continue;
    for (int i = 0; i < holder->ComponentCount(); ++i) {
      Component& component = holder->ComponentAt(i);
      if (dynamic_cast<ContactListener2D*>(&component)) listeners.emplace_back(component);
    }
  }
  const Contact2D contact{own, other, point, normal};
  for (const Ref<Component>& listener : listeners) {
    Component* component = listener.Get();
    if (!component || !component->IsLive() || !own.IsLive() || !other.IsLive()) continue;
    auto& hooks = dynamic_cast<ContactListener2D&>(*component);
    if (trigger) {
      begins ? hooks.OnTriggerEnter2D(other) : hooks.OnTriggerExit2D(other);
    } else {
      begins ? hooks.OnCollisionEnter2D(contact) : hooks.OnCollisionExit2D(contact);
    }
  }
}

}  // namespace

World::World() {
  _solver.SetContactListener(this);
  _solver.SetContactFilter(this);
}

World::~World() = default;

void World::Add(RigidBody2D& body) {
  b2BodyDef definition;
  const RigidBody2D::Settings& options = body.Options();
  definition.type = options.kind == BodyKind2D::Dynamic ? b2_dynamicBody : b2_kinematicBody;
  definition.gravityScale = options.gravityScale;
  definition.linearDamping = options.damping;
  definition.angularDamping = options.angularDamping;
  definition.fixedRotation = options.fixedRotation;
  definition.allowSleep = options.canSleep;
  definition.bullet = options.continuous;
  // Carries over a `SetSimulated` made while there was no solver body.
  definition.enabled = body._simulated;
  body._body = _solver.CreateBody(&definition);
  Teleport(body);
  _bodies.push_back(&body);
  // Makes each collider look for its body again at the next step, as this one may now be the
  // nearest.
  ++_bodiesRevision;
}

// Colliders let go before the solver's body is destroyed, or they would keep pointers to freed
// fixtures. The new revision makes them find another body, or become scenery, at the next step.
void World::Remove(RigidBody2D& body) {
  std::erase(_bodies, &body);
  for (Collider2D* collider : _colliders) {
    if (collider->_attachedTo != body._body) continue;
    // The solver destroys the fixtures with the body.
    collider->_fixtures.clear();
    collider->_attachedTo = nullptr;
    collider->_rigidBody = nullptr;
  }
  _solver.DestroyBody(body._body);
  body._body = nullptr;
  ++_bodiesRevision;
}

void World::Add(Collider2D& collider) {
  _colliders.push_back(&collider);
  // The world's revision starts at 1 and grows, so 0 forces a search for the body at the next
  // refresh.
  collider._bodiesRevision = 0;
}

void World::Remove(Collider2D& collider) {
  std::erase(_colliders, &collider);
  // Must come before the own body is destroyed, which would free these fixtures with it.
  DestroyFixtures(collider._fixtures);
  if (collider._ownBody) _solver.DestroyBody(std::exchange(collider._ownBody, nullptr));
  collider._attachedTo = nullptr;
  collider._rigidBody = nullptr;
}

void World::Teleport(RigidBody2D& body) {
  Node& node = body.GetNode();
  const float turn = TurnAboutZ(node);
  // The node's rotation is turn * tilt, so taking the turn off the left leaves the tilt.
  // `WriteBodies` puts a new turn in front of it, and a node that leans out of the plane keeps its
  // lean.
  body._tilt = glm::inverse(AngleAxis(Degrees(turn), kForward)) * node.Rotation();
  // With both places equal, `Interpolate` does not sweep the node across the jump.
  body._current = body._previous = {node.Position().x, node.Position().y, turn};
  body._body->SetTransform({body._current.x, body._current.y}, turn);
  // A body that rested where it was has nothing under it now.
  body._body->SetAwake(true);
  body._nodeVersion = node.PlacementVersion();
}

void World::Step() {
  ReadBodies();
  RefreshColliders();
  _stepping = true;
  _solver.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
  _stepping = false;
  WriteBodies();
  Deliver();
}

void World::ReadBodies() {
  for (RigidBody2D* body : _bodies) {
    // The world stores the version after its own writes to a node, so a difference means that
    // something else moved it.
    if (body->GetNode().PlacementVersion() != body->_nodeVersion) Teleport(*body);
  }
}

void World::RefreshColliders() {
  for (Collider2D* collider : _colliders) Refresh(*collider);
}

void World::Refresh(Collider2D& collider) {
  Node& node = collider.GetNode();
  // The search up the parents runs only after bodies were added or removed, or for a collider just
  // enabled.
  if (collider._bodiesRevision != _bodiesRevision) {
    collider._bodiesRevision = _bodiesRevision;
    if (RigidBody2D* body = BodyAbove(node); body != collider._rigidBody || !collider._attachedTo) {
      DestroyFixtures(collider._fixtures);
      collider._rigidBody = body;
      collider._attachedTo = nullptr;
      collider._changed = true;
    }
  }

  // The old fixtures went above when the body changed, so none is left pointing into the own body.
  if (collider._rigidBody && collider._ownBody) _solver.DestroyBody(std::exchange(collider._ownBody, nullptr));
  if (!collider._rigidBody && !collider._ownBody) {
    const b2BodyDef scenery;
    collider._ownBody = _solver.CreateBody(&scenery);
    // A version remembered from an earlier attachment could equal the node's and leave the new
    // body at the origin.
    collider._nodeVersion = 0;
  }
  b2Body* target = collider._rigidBody ? collider._rigidBody->_body : collider._ownBody;
  // Scenery that moves or turns takes its body along. Its matrix then stays the same, and the
  // fixtures need no rebuilding.
  if (collider._ownBody && collider._nodeVersion != node.PlacementVersion()) {
    collider._ownBody->SetTransform({node.Position().x, node.Position().y}, TurnAboutZ(node));
  }
  if (collider._nodeVersion != node.PlacementVersion() || collider._changed) {
    const Node& frameNode = collider._rigidBody ? collider._rigidBody->GetNode() : node;
    // For an unturned body at (3, 0) and a collider's node at (5, 1), this matrix moves points by
    // (2, 1).
    const Mat4 toBody = glm::inverse(BodyFrame(frameNode)) * node.WorldMatrix();
    collider._nodeVersion = node.PlacementVersion();
    // A collider carried by its body gets a new version whenever the body moves, yet keeps its
    // place within it and so its fixtures.
    if (collider._changed || !collider._attachedTo || !Same(toBody, collider._toBody)) {
      collider._toBody = toBody;
      Rebuild(collider, *target);
    }
  }
}

void World::Rebuild(Collider2D& collider, b2Body& body) {
  DestroyFixtures(collider._fixtures);
  collider._changed = false;
  collider._attachedTo = &body;

  b2FixtureDef definition;
  // `ColliderOf` reads this back when the solver reports a fixture.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  definition.friction = collider.GetSurface().friction;
  definition.restitution = collider.GetSurface().bounce;
  definition.isSensor = collider.IsTrigger();
  // Gives a mass in proportion to area, which is scaled to the wanted mass below.
  definition.density = 1;
  collider.MakeFixtures(body, collider._toBody, definition);
  // `MakeFixtures` does not return what it made, and the body may carry other colliders' fixtures,
  // so the new ones are picked out by owner.
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (&ColliderOf(*fixture) == &collider) collider._fixtures.push_back(fixture);
  }
  // New lines may pass through bodies that rest, which touch nothing until they wake. A body that is not simulated
  // keeps its fixtures out of the world until it is again.
  struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* other) override {
      other->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  for (b2Fixture* fixture : collider._fixtures) {
    if (fixture->IsSensor() || !body.IsEnabled()) continue;
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
    _solver.QueryAABB(&waker, box);
  }

  if (RigidBody2D* owner = collider._rigidBody; owner && body.GetType() == b2_dynamicBody) {
    b2MassData mass;
    // Starts again from the fixtures' densities, since the body may still hold a mass scaled
    // earlier. Two unit boxes weigh 2; for a wanted mass of 6 both mass and inertia are multiplied
    // by 3. A mass of zero is left as it is, because it cannot be divided by.
    body.ResetMassData();
    body.GetMassData(&mass);
    if (mass.mass > 0) {
      const float scale = std::max(owner->Options().mass, 1e-4f) / mass.mass;
      mass.mass *= scale;
      mass.I *= scale;
      body.SetMassData(&mass);
    }
  }
}

void World::WriteBodies() {
  for (RigidBody2D* body : _bodies) {
    b2Body& solverBody = *body->_body;
    // Kinematic bodies and those not simulated follow their nodes, not the other way round.
    if (solverBody.GetType() != b2_dynamicBody || !solverBody.IsEnabled()) continue;
    body->_previous = body->_current;
    const b2Vec2 position = solverBody.GetPosition();
    body->_current = {position.x, position.y, solverBody.GetAngle()};
    if (body->_previous == body->_current) continue;
    Node& node = body->GetNode();
    node.SetPosition({position.x, position.y, node.Position().z});
    node.SetRotation(AngleAxis(Degrees(body->_current.z), kForward) * body->_tilt);
    // Keeps `ReadBodies` from taking this write for a teleport.
    body->_nodeVersion = node.PlacementVersion();
  }
}

void World::Interpolate() {
  const float fraction = Time::FixedStepFraction();
  for (RigidBody2D* body : _bodies) {
    if (!body->Options().interpolate || !body->_body->IsEnabled() || body->_previous == body->_current) continue;
    Node& node = body->GetNode();
    // Something moved the node since the last write. It stays there, and the next step teleports
    // the body to it.
    if (node.PlacementVersion() != body->_nodeVersion) continue;
    // At a fraction of 0.25, x going from 2 to 4 is shown at 2.5. The solver's angle does not
    // wrap, so turning from 3.1 to 3.2 radians passes through 3.15 and not the long way round.
    const Vec3 shown = Lerp(body->_previous, body->_current, fraction);
    node.SetPosition({shown.x, shown.y, node.Position().z});
    node.SetRotation(AngleAxis(Degrees(shown.z), kForward) * body->_tilt);
    body->_nodeVersion = node.PlacementVersion();
  }
}

void World::EndContact(b2Contact* contact) {
  // Outside a step a fixture or body is going, and leaves without an exit.
  if (_stepping) Record(*contact, false);
}

void World::Record(b2Contact& contact, bool begins) {
  Collider2D& a = ColliderOf(*contact.GetFixtureA());
  Collider2D& b = ColliderOf(*contact.GetFixtureB());
  Event event{a, b, contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor(), begins, {0, 0}, {0, 0}};
  // Triggers have no contact points, and a contact that ends may have none left; point and normal
  // then stay zero.
  if (!event.trigger && contact.GetManifold()->pointCount > 0) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    event.point = {manifold.points[0].x, manifold.points[0].y};
    event.normal = {manifold.normal.x, manifold.normal.y};
  }
  _events.push_back(event);
}

// Replaces Box2D's own filtering by category and mask with the layer table that the 3D simulation
// uses.
bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return Physics::LayersMeet(ColliderOf(*a).GetNode().Layer(), ColliderOf(*b).GetNode().Layer());
}

void World::Deliver() {
  // Empties the queue first, so the loop runs over a list that no callback can change.
  const std::vector<Event> events = std::exchange(_events, {});
  for (const Event& event : events) {
    Collider2D* a = event.a.Get();
    Collider2D* b = event.b.Get();
    if (!a || !b) continue;
    // The recorded normal runs from a to b, but each side is told the one pointing away from the
    // other, so a gets it reversed.
    TellListeners(*a, *b, event.trigger, event.begins, event.point, -event.normal);
    // Fetched again because the first side's listeners may have destroyed either collider.
    if ((a = event.a.Get()) && (b = event.b.Get()))
      TellListeners(*b, *a, event.trigger, event.begins, event.point, event.normal);
  }
}

}  // namespace zestivo::physics2d
