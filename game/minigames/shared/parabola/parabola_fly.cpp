/*
 * Turns a tree of nodes into consecutive arcs and maps a time to a place on one of them. The
 * constructor only collects the points and sizes the lists. `RefreshTransforms` must run before
 * any position or duration is asked for, and again whenever points move.
 */
#include "game/minigames/shared/parabola/parabola_fly.h"

#include <algorithm>
#include <stdexcept>

namespace zestivo {
namespace {

void CollectActive(const Node& parent, std::vector<Ref<Node>>& found) {
  for (Node* child : parent.Children()) {
    // An inactive node hides its whole subtree as well.
    if (!child->IsActive()) continue;
    found.emplace_back(child);
    CollectActive(*child, found);
  }
}

}  // namespace

ParabolaFly::ParabolaFly(const Node& root) {
  CollectActive(root, Points);
  // As text, "10" comes before "2"; points with equal names keep their order in the tree.
  std::ranges::stable_sort(Points, {}, [](const Ref<Node>& point) { return point->Name(); });
  if (Points.size() % 2 == 0) throw std::invalid_argument("ParabolaRoot needs odd number of points");
  // Five points give two arcs, over points 0, 1, 2 and 2, 3, 4.
  _parabolas.resize(Points.size() / 2);
  _partDuration.resize(_parabolas.size());
}

void ParabolaFly::RefreshTransforms() {
  _completeDuration = 0;
  for (size_t i = 0; i < _parabolas.size(); ++i) {
    _parabolas[i].Set(Points[2 * i]->Position(), Points[2 * i + 1]->Position(), Points[2 * i + 2]->Position());
    _partDuration[i] = _parabolas[i].Length / kSpeed;
    _completeDuration += _partDuration[i];
  }
}

Vec3 ParabolaFly::GetPositionAtTime(float seconds) const {
  const Place place = Locate(seconds);
  const Parabola3D& arc = _parabolas.at(place.arc);
  return arc.PositionAtLength(place.seconds / _partDuration[place.arc] * arc.Length);
}

ParabolaFly::Place ParabolaFly::Locate(float seconds) const {
  Place place{.seconds = seconds};
  // With parts of 1 s and 2 s, 2.5 s is 1.5 s into arc 1. Exactly 1 s still belongs to arc 0, and
  // time past the end stays with the last arc.
  while (place.arc + 1 < std::ssize(_parabolas) && _partDuration[place.arc] < place.seconds) {
    place.seconds -= _partDuration[place.arc++];
  }
  return place;
}

}  // namespace zestivo
