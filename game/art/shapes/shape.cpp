/*
 * Implements the operations that paint, place, join and smooth a Shape. The const ones work on a
 * copy and return it, so calls can be chained and the source stays as it was; only += changes its
 * own object. Moving, turning and scaling all end in Transformed, and Warped ends in Smoothed
 * because bending makes the old normals wrong.
 */
#include "game/art/shapes/shape.h"

#include <unordered_map>

namespace zestivo::art {
namespace {

// Packs three 21-bit cell numbers, each cell 1/4096 wide, into one key: a coordinate of 1 falls in
// cell 4096. The mask wraps every 512 units, so places exactly that far apart on an axis share a
// key.
uint64_t PlaceKey(Vec3 position) {
  // The odd offset keeps round coordinates, which seams favour, away from the borders between cells.
  const auto cell = [](float value) { return static_cast<uint64_t>(std::llround(value * 4096 + 0.137f)) & 0x1FFFFF; };
  return cell(position.x) | cell(position.y) << 21 | cell(position.z) << 42;
}

}  // namespace

Shape Shape::Painted(Color color, float gloss) const {
  Shape result = WithGloss(gloss);
  const Rgba8 packed = color;
  for (Vertex& vertex : result._data.vertices) vertex.color = packed;
  return result;
}

Shape Shape::PaintedBy(const std::function<Color(Vec3)>& colorAt, float gloss) const {
  Shape result = WithGloss(gloss);
  // Sees the position at the time of the call, so painting before or after a move gives different
  // colours.
  for (Vertex& vertex : result._data.vertices) vertex.color = colorAt(vertex.position);
  return result;
}

Shape Shape::WithGloss(float gloss) const {
  Shape result = *this;
  for (Vertex& vertex : result._data.vertices) vertex.gloss = gloss;
  return result;
}

Shape Shape::Placed(Vec3 position, Vec3 euler, float scale) const {
  return Transformed(ComposeMatrix(position, FromEuler(euler), Vec3(scale)));
}

Shape Shape::Transformed(const Mat4& matrix) const {
  Shape result = *this;
  result._data.Transform(matrix);
  return result;
}

Shape Shape::Ringed(int count) const {
  Shape result;
  // With a count of 4 the copies stand at 0, 90, 180 and 270 degrees. A count of 0 gives an empty
  // shape.
  for (int i = 0; i < count; ++i) result += Turned({0, 360.0f * i / count, 0});
  return result;
}

Shape Shape::Repeated(int count, Vec3 step) const {
  Shape result;
  for (int i = 0; i < count; ++i) result += Moved(step * static_cast<float>(i));
  return result;
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& warp) const {
  Shape result = *this;
  for (Vertex& vertex : result._data.vertices) vertex.position = warp(vertex.position);
  return result.Smoothed();
}

Shape Shape::Smoothed() const {
  std::unordered_map<uint64_t, uint32_t> firstAtPlace(_data.vertices.size());
  std::vector<uint32_t> twin;
  for (const Vertex& vertex : _data.vertices) {
    // Maps each vertex to the first one in its place: places A, B, A give twins 0, 1, 0.
    twin.push_back(firstAtPlace.try_emplace(PlaceKey(vertex.position), twin.size()).first->second);
  }
  MeshData welded = _data;
  for (uint32_t& index : welded.indices) index = twin[index];
  welded.RecalculateNormals();

  Shape result = *this;
  // Only the normals come back from the welded copy. The vertices themselves stay separate,
  // because those along a seam or colour border differ in texture coordinates or colour.
  for (size_t i = 0; i < twin.size(); ++i) result._data.vertices[i].normal = welded.vertices[twin[i]].normal;
  return result;
}

Shape& Shape::operator+=(const Shape& other) {
  _data.Append(other._data);
  return *this;
}

}  // namespace zestivo::art
