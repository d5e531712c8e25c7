#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/solver.h"

namespace zestivo::physics {

/// The live fixtures and bodies, each in the order they were enabled, and the running of a step over them.
class World : public Current<World> {
 public:
  /// Returns the fixture's serial number.
  uint64_t Add(Fixture& fixture);
  void Remove(Fixture& fixture) { std::erase(_fixtures, &fixture); }
  void Add(Body& body);
  void Remove(Body& body);

  const std::vector<Fixture*>& Fixtures() const { return _fixtures; }
  /// The nearest at or above the node, or null.
  Body* BodyAbove(const Node& node) const;
  /// Changes whenever a body comes or goes.
  uint64_t BodiesRevision() const { return _bodiesRevision; }

  bool LayersMeet(int a, int b) const { return _layerVetoes[a][b] == 0; }
  /// Two layers meet while nobody has a veto against it. `change` is 1 or -1.
  void ChangeLayerVeto(int a, int b, int change);

  void Step();
  void Interpolate();

 private:
  void Simulate();
  void HoldNestedBodies();

  Solver _solver;
  ContactTracker _contacts;
  std::vector<Fixture*> _fixtures;
  std::vector<Body*> _bodies;
  std::unordered_map<const Node*, Body*> _bodyOfNode;  ///< For look-ups only: its order is arbitrary.
  std::array<std::array<int, kLayerCount>, kLayerCount> _layerVetoes{};
  uint64_t _lastSerial = 0;
  uint64_t _bodiesRevision = 1;
};

}  // namespace zestivo::physics
