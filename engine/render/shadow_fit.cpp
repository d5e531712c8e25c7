/*
 * Fits an orthographic map around the shadows that a camera can see, working in the sun's space,
 * where z grows away from the sun. Each update bounds the visible receivers, picks the casters
 * that can reach them, and then settles texel size, centre and depths in that order, as the later
 * ones build on the earlier. Those three carry over between frames and change only when they no
 * longer serve.
 */
#include "engine/render/shadow_fit.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/frustum.h"

namespace zestivo {
namespace {

constexpr int kMarginTexels = 6;
constexpr float kRoomToGrow = 1.12f;
constexpr float kMostWaste = 1.6f;
/// A small scene does not get a finer map than this share of all that is seen, or its shadows would be hard.
constexpr float kLeastShareOfView = 0.4f;

void Include(Bounds& bounds, const Bounds& other) {
  bounds = {glm::min(bounds.min, other.min), glm::max(bounds.max, other.max)};
}

Bounds VisibleReceivers(const Frustum& frustum, std::span<const Piece> pieces, const Mat4& toSun) {
  Bounds receivers;
  for (const Piece& piece : pieces) {
    if (piece.receivesShadow && frustum.Touches(piece.bounds)) {
      Include(receivers, frustum.BoundsOfOverlap(piece.bounds, toSun));
    }
  }
  return receivers;
}

}  // namespace

bool ShadowFit::Update(const Camera& camera, std::span<const Piece> pieces, Quat sunRotation, float distance,
                       int texels) {
  _casters.clear();
  if (distance <= camera.Lens.nearPlane) return false;
  const Mat4 toSun = glm::mat4_cast(glm::conjugate(sunRotation));
  const Frustum frustum(camera.ProjectionMatrix(std::min(distance, camera.Lens.farPlane)) * camera.ViewMatrix());
  const Bounds receivers = VisibleReceivers(frustum, pieces, toSun);
  const Bounds casters = ChooseCasters(pieces, toSun, receivers);
  // Leaves before the fit is touched, so a frame without shadows does not move the map.
  if (_casters.empty()) return false;

  const Rect area{glm::max(receivers.min, casters.min), glm::min(receivers.max, casters.max)};
  // If receivers span 50 and the overlap only 5, the map is still made for 20.
  const Vec2 size = glm::max(area.Size(), Vec2(receivers.Size()) * kLeastShareOfView);
  const Vec2 texelSize = _texelSize;
  // A map of 1024 texels has 1012 left between its margins to span the size. The lower limit keeps
  // a texel from becoming zero, which the rounding below divides by.
  ChooseTexelSize(glm::max(size, 1e-3f) / float(texels - 2 * kMarginTexels));

  // The map stays where it is while what it must cover stays inside it, clear of the margin.
  const Vec2 reach = _texelSize * (texels / 2.0f - kMarginTexels);
  const bool covers = glm::all(glm::lessThanEqual(_center - reach, area.min)) &&
                      glm::all(glm::lessThanEqual(area.max, _center + reach));
  // The centre moves in whole texels, so the grid falls on the same places as before and shadow
  // edges do not crawl.
  if (texelSize != _texelSize || !covers) _center = glm::round(area.Center() / _texelSize) * _texelSize;
  const float depthMargin = TexelSize() * kMarginTexels;
  HoldDepths(casters.min.z - depthMargin, std::min(casters.max.z, receivers.max.z) + depthMargin);

  const Vec2 half = _texelSize * (texels / 2.0f);
  _matrix = glm::orthoLH_NO(_center.x - half.x, _center.x + half.x, _center.y - half.y, _center.y + half.y, _depths.x,
                            _depths.y) *
            toSun;
  return true;
}

// If 10 to 110 is needed, 4 to 116 is taken. That stays while the need lies inside it and is at
// least 70 long, as 112 / 1.6 = 70.
void ShadowFit::HoldDepths(float nearest, float farthest) {
  const bool holds =
      _depths.x <= nearest && farthest <= _depths.y && _depths.y - _depths.x <= (farthest - nearest) * kMostWaste;
  if (holds) return;
  const float room = (farthest - nearest) * (kRoomToGrow - 1) / 2;
  _depths = {nearest - room, farthest + room};
}

Bounds ShadowFit::ChooseCasters(std::span<const Piece> pieces, const Mat4& toSun, const Bounds& receivers) {
  Bounds casters;
  for (const Piece& piece : pieces) {
    if (!piece.castsShadow) continue;
    const Bounds box = Transformed(piece.mesh->GetBounds(), toSun * piece.matrix);
    // There is no test for a caster that ends before the receivers begin in z: it is nearer to the
    // sun and still throws its shadow on them.
    const bool reaches = glm::all(glm::lessThanEqual(box.min, receivers.max)) && box.max.x >= receivers.min.x &&
                         box.max.y >= receivers.min.y;
    if (!reaches) continue;
    _casters.push_back(&piece);
    Include(casters, box);
  }
  return casters;
}

// A need of 0.01 gives 0.0112, which is then kept for needs from 0.007 to 0.0112. The gap between
// the two factors stops small changes from resizing the map each frame.
void ShadowFit::ChooseTexelSize(Vec2 needed) {
  for (int axis = 0; axis < 2; ++axis) {
    const bool fits = _texelSize[axis] >= needed[axis] && _texelSize[axis] <= needed[axis] * kMostWaste;
    if (!fits) _texelSize[axis] = needed[axis] * kRoomToGrow;
  }
}

}  // namespace zestivo
