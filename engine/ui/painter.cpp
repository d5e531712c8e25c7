/*
 * Turns shapes given in a frame's local units into textured quads and triangles for the draw list.
 * Both drawing routes map each corner to the screen through the frame, apply the frame's opacity
 * and pass its clip along; nothing is kept between calls.
 */
#include "engine/ui/painter.h"

#include "engine/core/screen.h"
#include "engine/ui/lettering.h"
#include "engine/ui/vector_art.h"

namespace zestivo {

void Painter::Text(const TextLayout& layout, const TextStyle& style) {
  ForEachLetterQuad(layout, style, _frame.opacity, [&](const TexturePtr& texture, Quad quad) {
    for (DrawVertex& corner : quad) corner.position = Vec3(_frame.ToScreen(corner.position), 0);
    _list.AddQuad({texture, Paint::DistanceField, _frame.clip}, quad);
  });
}

TextureRegion Painter::RegionOf(const Sprite& sprite, Vec2 scale) const {
  if (!sprite.Art()) return {sprite.GetTexture()};
  // The axis that is magnified more decides, so that a picture stretched unevenly is fine enough
  // along both.
  const float onScreen = std::max(scale.x * glm::length(_frame.xAxis), scale.y * glm::length(_frame.yAxis));
  return sprite.Art()->RasterFor(onScreen * Screen::PixelsPerUnit());
}

void Painter::Picture(const TexturePtr& texture, std::span<const DrawVertex> corners, Color tint) {
  const Brush brush{.texture = texture, .clip = _frame.clip};
  tint.a *= _frame.opacity;
  if (tint.a <= 0) return;
  const auto corner = [&](size_t i) {
    return DrawVertex{Vec3(_frame.ToScreen(corners[i].position), 0), corners[i].uv, corners[i].color.ToColor() * tint};
  };
  if (corners.size() == 4) return _list.AddQuad(brush, {corner(0), corner(1), corner(2), corner(3)});
  // A fan round corner 0: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4, which cover the
  // shape only because it is convex.
  for (size_t i = 2; i < corners.size(); ++i)
    _list.AddTriangles(brush, std::array{corner(0), corner(i - 1), corner(i)});
}

float Painter::FringeWidth() const {
  constexpr float kSlightestTilt = 1e-3f;
  const Vec2 axis = _frame.xAxis;
  // The product is near zero when the axis lies along either screen axis, so a quarter turn counts
  // as upright too.
  return std::abs(axis.x * axis.y) < kSlightestTilt ? 0 : 1 / (glm::length(axis) * Screen::PixelsPerUnit());
}

}  // namespace zestivo
