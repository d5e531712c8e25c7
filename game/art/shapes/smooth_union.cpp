/*
 * Melts blobs into one mesh by sampling a distance field on a grid. SmoothUnion picks the
 * resolution, Mesher finds where the field changes sign and joins vertices there, and Simplified
 * then reduces the result. DistanceToUnion defines the surface, and Mesher asks it both for the
 * signs at the grid points and for the final place of each vertex.
 */
#include "game/art/shapes/smooth_union.h"

namespace zestivo::art {
namespace {

using Cell = glm::ivec3;

float DistanceTo(const Blob& blob, Vec3 point) {
  Vec3 offset = point - blob.center;
  if (blob.reach != kZero) {
    // Measures from the nearest point on the reach segment, which makes the sausage. A zero reach
    // has to skip this, as it would divide 0 by 0.
    offset -= blob.reach * Clamp01(glm::dot(offset, blob.reach) / glm::dot(blob.reach, blob.reach));
  }
  const float scaled = glm::length(offset / blob.radii);
  const float slope = glm::length(offset / (blob.radii * blob.radii));
  // Exact for a sphere and an estimate for other ellipsoids: with radius 0.5 and a point 1 away,
  // scaled is 2 and slope 4, giving 2 * 1 / 4 = 0.5. At the very centre the slope is 0, so the x
  // radius stands in for the depth.
  return slope > 0 ? scaled * (scaled - 1) / slope : -blob.radii.x;
}

/// Surface nets: a vertex in every cell that the surface crosses, and a quad around every crossed edge.
class Mesher {
 public:
  Mesher(const std::vector<Blob>& blobs, float melt, int resolution) : _blobs(blobs), _melt(melt) {
    Bounds bounds;
    for (const Blob& blob : blobs) {
      for (const Vec3& end : {blob.center, blob.center + blob.reach}) {
        bounds.Include(end - blob.radii - melt * 0.4f);
        bounds.Include(end + blob.radii + melt * 0.4f);
      }
    }
    // The cube root keeps the number of cells near resolution cubed whatever the proportions: a 1
    // x 2 x 4 box at 12 gets steps of 1/6, so 6 x 12 x 24 cells.
    _step = std::cbrt(bounds.Size().x * bounds.Size().y * bounds.Size().z) / static_cast<float>(resolution);
    _origin = bounds.min - _step;
    // With the origin one step back, the 4 extra points put the last layer at least one step past
    // the far side too, leaving room for the surface to close.
    _size = Cell(bounds.Size() / _step) + 4;
  }

  MeshData Build() {
    // Fills `_inside` in the order ForEachCell visits, x fastest, which must match Index. It
    // appends, so a Mesher builds only once.
    ForEachCell([&](Cell cell) { _inside.push_back(Distance(_origin + Vec3(cell) * _step) < 0); });
    _vertexOf.assign(_inside.size(), -1);
    ForEachCell([&](Cell cell) {
      // JoinAround looks back one cell across the edge, which these border cells do not have.
      if (cell.x == 0 || cell.y == 0 || cell.z == 0) return;
      for (int axis = 0; axis < 3; ++axis) {
        if (cell[axis] + 1 < _size[axis]) JoinAround(cell, axis);
      }
    });
    return _mesh;
  }

 private:
  float Distance(Vec3 point) const { return DistanceToUnion(_blobs, _melt, point); }
  int Index(Cell cell) const { return cell.x + _size.x * (cell.y + _size.y * cell.z); }

  template <class Visit>
  void ForEachCell(Visit visit) const {
    for (int z = 0; z < _size.z; ++z) {
      for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) visit(Cell(x, y, z));
      }
    }
  }

  void JoinAround(Cell cell, int axis) {
    Cell along(0), u(0), v(0);
    along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
    const bool inside = _inside[Index(cell)];
    if (inside == _inside[Index(cell + along)]) return;
    // Swapping the two directions reverses the winding, so the quad faces outwards whichever end
    // of the edge is inside.
    if (!inside) std::swap(u, v);
    const uint32_t a = VertexIn(cell - u - v), b = VertexIn(cell - v), c = VertexIn(cell), d = VertexIn(cell - u);
    _mesh.AddTriangle(a, b, c);
    _mesh.AddTriangle(a, c, d);
  }

  uint32_t VertexIn(Cell cell) {
    // Quads around neighbouring edges share one vertex per cell, made when the first of them asks
    // for it.
    int& index = _vertexOf[Index(cell)];
    if (index >= 0) return index;
    Vertex vertex{.position = _origin + (Vec3(cell) + 0.5f) * _step, .gloss = kGlossy};
    // Starts from the middle of the cell and steps along the field's slope by the distance left.
    // The field is only roughly a distance, so a second pass brings the vertex closer.
    for (int pass = 0; pass < 2; ++pass) {
      const float here = Distance(vertex.position);
      const auto rise = [&](Vec3 axis) { return Distance(vertex.position + axis * (_step * 0.05f)) - here; };
      vertex.normal = Normalized(Vec3(rise(kRight), rise(kUp), rise(kForward)));
      vertex.position -= vertex.normal * here;
    }
    index = static_cast<int>(_mesh.vertices.size());
    _mesh.vertices.push_back(vertex);
    return index;
  }

  // Held by reference, so the list must outlive the Mesher.
  const std::vector<Blob>& _blobs;
  float _melt;
  float _step;
  Vec3 _origin;
  Cell _size;
  std::vector<char> _inside;
  std::vector<int> _vertexOf;
  MeshData _mesh;
};

}  // namespace

float DistanceToUnion(const std::vector<Blob>& blobs, float melt, Vec3 point) {
  melt = std::max(melt, 1e-4f);
  float nearest = 1e9f;
  for (const Blob& blob : blobs) {
    const float distance = DistanceTo(blob, point);
    const float overlap = std::max(melt - std::abs(nearest - distance), 0.0f) / melt;
    // Lowers the smaller distance where two are within `melt` of each other, which fills the
    // crease: two distances of 0.1 with a melt of 0.2 give 0.05. The first blob meets 1e9 and so
    // keeps its own distance.
    nearest = std::min(nearest, distance) - overlap * overlap * melt / 4;
  }
  return nearest;
}

Shape SmoothUnion(const std::vector<Blob>& blobs, float melt, int triangles) {
  // 600 triangles give a resolution of 15. The clamp bounds both the coarseness for small budgets
  // and the sampling time for large ones.
  const int resolution = std::clamp(static_cast<int>(std::sqrt(triangles) * 0.62f), 12, 32);
  return Shape(Simplified(Mesher(blobs, melt, resolution).Build(), triangles));
}

}  // namespace zestivo::art
