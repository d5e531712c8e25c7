#pragma once

#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/piece.h"

namespace zestivo {

/// Chooses the part of the world that a camera's shadow map covers: where casters and visible receivers overlap as the
/// sun sees them. From frame to frame the map keeps its place and its texels their size for as long as they can, so
/// that edges hold still and what stands still need not be drawn into it again.
class ShadowFit {
 public:
  /// False when no shadow can be seen. `texels` is the map's width and height.
  bool Update(const Camera& camera, std::span<const Piece> pieces, Quat sunRotation, float distance, int texels);

  /// From the world to the sun's clip space.
  const Mat4& Matrix() const { return _matrix; }
  /// The longer side of a texel, in the world.
  float TexelSize() const { return std::max(_texelSize.x, _texelSize.y); }
  /// Those whose shadow may fall into view.
  std::vector<const Piece*>& Casters() { return _casters; }

 private:
  Bounds ChooseCasters(std::span<const Piece> pieces, const Mat4& toSun, const Bounds& receivers);
  void ChooseTexelSize(Vec2 needed);
  /// The sun's near and far planes, which also hold still for as long as they can.
  void HoldDepths(float nearest, float farthest);

  Mat4 _matrix;
  Vec2 _texelSize;
  Vec2 _center;
  Vec2 _depths;
  std::vector<const Piece*> _casters;
};

}  // namespace zestivo
