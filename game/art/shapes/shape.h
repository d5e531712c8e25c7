#pragma once

#include <functional>

#include "engine/render/mesh.h"
#include "game/art/cache.h"

namespace zestivo::art {

inline constexpr float kMatte = 0.05f;
inline constexpr float kSatin = 0.35f;
inline constexpr float kGlossy = 1;

/// Modelling clay: geometry that is painted, placed and joined in one expression, such as
/// `Ball(1).Painted(kRed) + Rod(0.1f, 1).Painted(kStem).Moved(kUp)`. However many shapes are joined, it is one draw.
class [[nodiscard]] Shape {
 public:
  Shape() = default;
  explicit Shape(MeshData data) : _data(std::move(data)) {}

  Shape Painted(Color color, float gloss = kGlossy) const;
  /// Colours each vertex by its position: good for soft gradients, not for sharp stripes.
  Shape PaintedBy(const std::function<Color(Vec3)>& colorAt, float gloss = kGlossy) const;
  Shape WithGloss(float gloss) const;

  Shape Moved(Vec3 offset) const { return Placed(offset, kZero); }
  Shape Turned(Vec3 euler) const { return Placed(kZero, euler); }
  Shape Scaled(Vec3 scale) const { return Transformed(ComposeMatrix(kZero, kNoRotation, scale)); }
  Shape Scaled(float scale) const { return Scaled(Vec3(scale)); }
  /// Scales, turns, then moves.
  Shape Placed(Vec3 position, Vec3 euler, float scale = 1) const;
  Shape Transformed(const Mat4& matrix) const;
  /// The shape together with its mirror image across x = 0.
  Shape Paired() const { return *this + Scaled({-1, 1, 1}); }
  /// `count` copies spread evenly around the y axis.
  Shape Ringed(int count) const;
  /// `count` copies, each `step` further on.
  Shape Repeated(int count, Vec3 step) const;
  /// Moves every vertex, then smooths the normals.
  Shape Warped(const std::function<Vec3(Vec3)>& warp) const;
  /// Recomputes the normals as if vertices in the same place were one.
  Shape Smoothed() const;

  Shape& operator+=(const Shape& other);
  friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

  const MeshData& Data() const { return _data; }
  MeshPtr ToMesh() const { return MakeMesh(_data); }

 private:
  MeshData _data;
};

/// The mesh of the shape that `make` returns, built once for each set of keys.
template <class Make, class... Keys>
MeshPtr CachedMesh(Make make, const Keys&... keys) {
  const auto build = [&] { return make().ToMesh(); };
  if constexpr (std::is_pointer_v<Make>) {
    return Cached(build, make, keys...);
  } else {
    return Cached(build, keys...);
  }
}

}  // namespace zestivo::art
