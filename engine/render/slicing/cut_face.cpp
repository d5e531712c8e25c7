/*
 * Turns loose edges in a plane into a triangulated face. The edges are first followed into loops,
 * flattened to two dimensions, where the sign of a loop's area tells a rim from a hole. Holes are
 * then matched to rims, and each rim is filled together with its holes. Corners keep the number of
 * their vertex all the way, so the face gets back the exact positions it started from.
 */
#include "engine/render/slicing/cut_face.h"

#include <algorithm>

#include "engine/render/slicing/polygon.h"

namespace zestivo {
namespace {

/// Follows the edges of an outline into loops, in the coordinates of its plane.
class LoopTracer {
 public:
  // `_right` cross `_up` gives the normal again, so outer loops get a positive area and holes a
  // negative one. A normal close to `kUp` is crossed with `kForward` instead, as the product of
  // parallel vectors vanishes.
  LoopTracer(std::multiset<Edge> edges, const std::vector<Vertex>& vertices, Vec3 normal)
      : _edges(std::move(edges)),
        _vertices(vertices),
        _right(Normalized(glm::cross(std::abs(normal.y) < 0.9f ? kUp : kForward, normal))),
        _up(glm::cross(glm::dvec3(normal), _right)) {}

  std::vector<Polygon> TraceAll() {
    std::vector<Polygon> loops;
    while (!_edges.empty()) {
      // Fewer than three corners enclose nothing. Each trace removes at least one edge, so this
      // ends.
      if (Polygon loop = Trace(); loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
  }

 private:
  using Iterator = std::multiset<Edge>::iterator;

  glm::dvec2 Flat(uint32_t vertex) const {
    const glm::dvec3 position = _vertices[vertex].position;
    return {glm::dot(position, _right), glm::dot(position, _up)};
  }

  /// A mesh with a gap gives a chain with two ends, which is then closed by a straight line.
  Polygon Trace() {
    Polygon loop;
    const Iterator first = FirstEdge();
    Iterator next = first;
    do {
      const Edge edge = *next;
      // The first edge stays in the set until the end, so that the walk can find its way back to
      // it.
      if (next != first) _edges.erase(next);
      loop.push_back({Flat(edge.first), edge.first});
      next = SharpestTurn(edge);
      // Edges 1-2 and 2-3 without 3-1 still give the corners 1, 2, 3.
      if (next == _edges.end()) loop.push_back({Flat(edge.second), edge.second});
    } while (next != first && next != _edges.end());
    _edges.erase(first);
    return loop;
  }

  // Prefers an edge whose start no other edge reaches. An open chain entered halfway would fall
  // into two pieces.
  Iterator FirstEdge() {
    std::vector<bool> reached(_vertices.size());
    for (const Edge& edge : _edges) reached[edge.second] = true;
    const Iterator loose = std::ranges::find_if(_edges, [&](const Edge& edge) { return !reached[edge.first]; });
    return loose == _edges.end() ? _edges.begin() : loose;
  }

  /// Where loops touch at a point, turning inwards as far as possible keeps them apart.
  Iterator SharpestTurn(const Edge& arriving) {
    // Edges sort by their first vertex, so all that leave this one lie between the two bounds.
    const Iterator first = _edges.lower_bound({arriving.second, 0});
    const Iterator last = _edges.lower_bound({arriving.second + 1, 0});
    if (first == last) return _edges.end();
    const glm::dvec2 before = Flat(arriving.second) - Flat(arriving.first);
    return std::ranges::max_element(first, last, {}, [&](const Edge& edge) {
      const glm::dvec2 after = Flat(edge.second) - Flat(edge.first);
      // The signed angle of the turn: heading along (1, 0), an edge along (0, 1) scores a quarter
      // turn and beats one along (0, -1), which scores minus that.
      return std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after));
    });
  }

  std::multiset<Edge> _edges;
  const std::vector<Vertex>& _vertices;
  glm::dvec3 _right;
  glm::dvec3 _up;
};

/// One separate piece of the face.
struct Island {
  // A hole that no rim surrounds also ends up here, as an island of its own.
  Polygon rim;
  std::vector<Polygon> holes;
};

/// Each hole goes to the smallest rim around it.
std::vector<Island> GroupIntoIslands(std::vector<Polygon> loops) {
  // With the largest first, the search from the back meets the smallest rim first. A hole of 4
  // inside rims of 100 and 10 goes to the one of 10.
  std::ranges::stable_sort(loops, std::greater(), [](const Polygon& loop) { return std::abs(SignedArea(loop)); });
  std::vector<Island> islands;
  for (Polygon& loop : loops) {
    // A corner may be shared with the rim where loops touch, so the middle of an edge is tested.
    const glm::dvec2 onLoop = (loop[0].at + loop[1].at) / 2.0;
    const auto surrounds = [&](const Island& island) {
      return SignedArea(island.rim) > 0 && Contains(island.rim, onLoop);
    };
    const auto around =
        SignedArea(loop) < 0 ? std::find_if(islands.rbegin(), islands.rend(), surrounds) : islands.rend();
    if (around == islands.rend()) {
      islands.push_back({std::move(loop)});
    } else {
      around->holes.push_back(std::move(loop));
    }
  }
  return islands;
}

MeshData Fill(const Island& island, const std::vector<Vertex>& vertices, Vec3 normal) {
  Bounds bounds;
  for (const Corner& corner : island.rim) bounds.Include(Vec3(corner.at, 0));
  // Texture coordinates run from 0 to 1 over each rim's own box. The lower limit prevents a
  // division by zero.
  const Vec2 size = glm::max(Vec2(bounds.Size()), 1e-12f);

  const Polygon whole = JoinHoles(island.rim, island.holes);
  MeshData face{.indices = Triangulate(whole)};
  for (const Corner& corner : whole) {
    face.vertices.push_back({vertices[corner.id].position, normal, (Vec2(corner.at) - Vec2(bounds.min)) / size});
  }
  return face;
}

}  // namespace

MeshData BuildCutFace(std::multiset<Edge> outline, const std::vector<Vertex>& vertices, Vec3 normal) {
  MeshData face;
  for (const Island& island : GroupIntoIslands(LoopTracer(std::move(outline), vertices, normal).TraceAll())) {
    face.Append(Fill(island, vertices, normal));
  }
  return face;
}

}  // namespace zestivo
