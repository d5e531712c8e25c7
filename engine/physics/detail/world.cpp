/*
 * Keeps the enabled fixtures and bodies and runs a fixed step over them in stages, each finished
 * for all of them before the next begins. Nodes are read and fixtures committed before the solver
 * runs. Afterwards the bodies write their nodes, the fixtures are refreshed and the touches are
 * delivered.
 */
#include "engine/physics/detail/world.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/fast_motion.h"

namespace zestivo::physics {
namespace {

constexpr int kMaxIterations = 64;
constexpr int kMaxNesting = 8;

}  // namespace

uint64_t World::Add(Fixture& fixture) {
  _fixtures.push_back(&fixture);
  return ++_lastSerial;
}

void World::Add(Body& body) {
  _bodies.push_back(&body);
  _bodyOfNode[&body.GetNode()] = &body;
  ++_bodiesRevision;
}

void World::Remove(Body& body) {
  std::erase(_bodies, &body);
  // The look-up may give a body higher up, or a later one on the same node, whose entry must stay.
  if (BodyAbove(body.GetNode()) == &body) _bodyOfNode.erase(&body.GetNode());
  ++_bodiesRevision;
}

Body* World::BodyAbove(const Node& node) const {
  const auto found = _bodyOfNode.find(&node);
  if (found != _bodyOfNode.end()) return found->second;
  return node.Parent() ? BodyAbove(*node.Parent()) : nullptr;
}

void World::ChangeLayerVeto(int a, int b, int change) {
  // For a layer with itself both lines hit the same counter, so a veto counts 2 and lifting it
  // takes 2 back.
  _layerVetoes[a][b] += change;
  _layerVetoes[b][a] += change;
  for (Fixture* fixture : _fixtures) fixture->Invalidate();
}

void World::Step() {
  for (Body* body : _bodies) body->ReadNode();
  for (Body* body : _bodies) body->WriteNode();
  HoldNestedBodies();
  for (Fixture* fixture : _fixtures) fixture->Refresh();
  for (Fixture* fixture : _fixtures) fixture->Commit();
  for (Body* body : _bodies) body->PrepareStep();

  Simulate();

  for (Body* body : _bodies) body->WriteNode();
  HoldNestedBodies();
  const std::vector<Touch> touches = _solver.TakeHeardTouches();
  for (Fixture* fixture : _fixtures) fixture->Refresh();
  _contacts.Deliver(_fixtures, touches);
}

void World::Simulate() {
  int iterations = 0;
  for (const Body* body : _bodies) {
    const RigidBody::Settings& options = body->Options();
    // The most demanding awake body decides: 6 + 1 and 10 + 2 give 12. If all sleep, the count
    // stays 0 and the solver is not run.
    if (body->IsAwake())
      iterations = std::max({iterations, 1, options.solverIterations + options.solverVelocityIterations});
  }
  if (iterations > 0) {
    ExpectFastTouches(_fixtures);
    _solver.Step(std::min(iterations, kMaxIterations));
  }
  for (Body* body : _bodies) body->FinishStep();
  if (iterations > 0) UndoTunnelling(_fixtures);
  for (Fixture* fixture : _fixtures) fixture->FinishStep();
}

void World::Interpolate() {
  for (Body* body : _bodies) body->ReadNode();
  for (Body* body : _bodies) body->Interpolate(Time::FixedStepFraction());
  HoldNestedBodies();
}

void World::HoldNestedBodies() {
  bool displaced = true;
  // Repeats while a pass has displaced something, and the cap of 8 passes makes sure that it ends.
  for (int pass = 0; displaced && pass < kMaxNesting; ++pass) {
    displaced = false;
    for (Body* body : _bodies) displaced |= body->HoldNode();
  }
}

}  // namespace zestivo::physics
