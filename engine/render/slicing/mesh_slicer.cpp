#include "engine/render/slicing/mesh_slicer.h"

#include <algorithm>
#include <map>

#include "engine/render/slicing/cut_face.h"

namespace zestivo {
namespace {

constexpr uint32_t kNone = UINT32_MAX;
/// Of the mesh's size: how near counts as the same place, or as on the plane.
constexpr float kTolerance = 1e-5f;

/// For each vertex, the one that stands for all the vertices at its place.
std::vector<uint32_t> WeldByPosition(const std::vector<Vertex>& vertices, float tolerance) {
  constexpr Vec3 kSkew{0.53f, 0.61f, 0.58f};
  std::vector<std::pair<float, uint32_t>> order;
  for (uint32_t i = 0; i < vertices.size(); ++i) order.emplace_back(glm::dot(vertices[i].position, kSkew), i);
  std::ranges::sort(order);

  std::vector<uint32_t> places(vertices.size());
  for (size_t i = 0; i < order.size(); ++i) {
    const auto [depth, vertex] = order[i];
    places[vertex] = vertex;
    for (size_t j = i; j-- > 0 && depth - order[j].first <= tolerance && places[vertex] == vertex;) {
      const uint32_t other = order[j].second;
      if (glm::distance(vertices[vertex].position, vertices[other].position) <= tolerance)
        places[vertex] = places[other];
    }
  }
  return places;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)), Lerp(a.uv, b.uv, t),
          Lerp(a.color.ToColor(), b.color.ToColor(), t), Lerp(a.gloss, b.gloss, t)};
}

/// Sorts the triangles of a mesh into two halves, splitting those that lie across the plane.
class Slicer {
 public:
  Slicer(const Mesh& mesh, const Plane& plane) : _plane(plane), _vertices(mesh.Data().vertices) {
    const float tolerance = kTolerance * glm::length(mesh.GetBounds().Size());
    _places = WeldByPosition(_vertices, tolerance);
    for (size_t i = 0; i < _vertices.size(); ++i) {
      _vertices[i].position = _vertices[_places[i]].position;
      const float height = plane.SignedDistance(_vertices[i].position);
      _heights.push_back(std::abs(height) <= tolerance ? 0 : height);
    }
    for (const Mesh::Section& section : mesh.Sections()) AddSection(mesh.Data().indices, section);
  }

  std::optional<MeshHalves> Finish() {
    MeshData face = BuildCutFace(_outline, _vertices, _plane.normal);
    if (face.indices.empty() || _upper.triangles == 0 || _lower.triangles == 0) return std::nullopt;
    _lower.sections.push_back(face);
    for (Vertex& vertex : face.vertices) vertex.normal = -vertex.normal;
    std::ranges::reverse(face.indices);
    _upper.sections.push_back(std::move(face));
    return MeshHalves{std::make_shared<const Mesh>(_upper.sections), std::make_shared<const Mesh>(_lower.sections)};
  }

 private:
  using Triangle = std::array<uint32_t, 3>;

  struct Half {
    std::vector<MeshData> sections;
    std::vector<uint32_t> copies;  ///< Where each vertex is in the last section.
    size_t triangles = 0;
  };

  void AddSection(const std::vector<uint32_t>& indices, const Mesh::Section& section) {
    for (Half* half : {&_upper, &_lower}) {
      half->sections.emplace_back();
      half->copies.clear();
    }
    for (size_t i = section.firstIndex; i + 2 < section.firstIndex + section.indexCount; i += 3) {
      const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
      if (_places[a] != _places[b] && _places[b] != _places[c] && _places[c] != _places[a]) Split({a, b, c});
    }
  }

  /// Halves the triangle at an edge that crosses the plane, until none does.
  void Split(const Triangle& triangle) {
    for (int i = 0; i < 3; ++i) {
      const uint32_t a = triangle[i], b = triangle[(i + 1) % 3], c = triangle[(i + 2) % 3];
      if (_heights[a] * _heights[b] >= 0) continue;
      const uint32_t crossing = _heights[a] > 0 ? Crossing(a, b) : Crossing(b, a);
      Split({a, crossing, c});
      Split({crossing, b, c});
      return;
    }
    const bool upper = IsUpper(triangle);
    Copy(triangle, upper ? _upper : _lower);
    if (!upper) TraceOutline(triangle);
  }

  /// A face that lies in the plane goes with the solid that it bounds.
  bool IsUpper(const Triangle& triangle) const {
    const auto [a, b, c] = triangle;
    if (const float height = _heights[a] + _heights[b] + _heights[c]; height != 0) return height > 0;
    const Vec3 corner = _vertices[a].position;
    return glm::dot(glm::cross(_vertices[b].position - corner, _vertices[c].position - corner), _plane.normal) < 0;
  }

  /// The vertex where an edge meets the plane. The two sides of a seam each get their own, at one place.
  uint32_t Crossing(uint32_t above, uint32_t below) {
    const auto next = static_cast<uint32_t>(_vertices.size());
    const auto [crossing, isNew] = _crossings.try_emplace({above, below}, next);
    if (isNew) {
      _vertices.push_back(
          Between(_vertices[above], _vertices[below], _heights[above] / (_heights[above] - _heights[below])));
      _heights.push_back(0);
      _places.push_back(_crossingPlaces.try_emplace({_places[above], _places[below]}, next).first->second);
    }
    return crossing->second;
  }

  void Copy(const Triangle& triangle, Half& half) const {
    MeshData& section = half.sections.back();
    half.copies.resize(_vertices.size(), kNone);
    for (const uint32_t vertex : triangle) {
      if (half.copies[vertex] == kNone) {
        half.copies[vertex] = static_cast<uint32_t>(section.vertices.size());
        section.vertices.push_back(_vertices[vertex]);
      }
      section.indices.push_back(half.copies[vertex]);
    }
    ++half.triangles;
  }

  /// The outline is made of the lower half's edges in the plane that no other triangle of that half shares.
  void TraceOutline(const Triangle& triangle) {
    for (int i = 0; i < 3; ++i) {
      const uint32_t from = _places[triangle[i]], to = _places[triangle[(i + 1) % 3]];
      if (_heights[from] != 0 || _heights[to] != 0) continue;
      if (const auto shared = _outline.find({from, to}); shared != _outline.end()) {
        _outline.erase(shared);
      } else {
        _outline.insert({to, from});
      }
    }
  }

  Plane _plane;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _places;
  std::vector<float> _heights;
  std::map<Edge, uint32_t> _crossings;
  std::map<Edge, uint32_t> _crossingPlaces;
  std::multiset<Edge> _outline;
  Half _upper;
  Half _lower;
};

}  // namespace

std::optional<MeshHalves> SliceMesh(const Mesh& mesh, const Plane& plane) {
  const Plane unit{plane.point, Normalized(plane.normal)};
  if (unit.normal == kZero || !std::isfinite(unit.SignedDistance(mesh.GetBounds().Size()))) return std::nullopt;
  return Slicer(mesh, unit).Finish();
}

}  // namespace zestivo
