#include "engine/ui/lettering.h"

#include "engine/ui/font.h"

namespace zestivo {
namespace {

/// Leaves some of the field's reach for smoothing the edge.
constexpr float kMostGrowth = 0.2f;
constexpr float kSmoothingRoom = 0.05f;

/// Leaves out the part of a field's margin that a coat does not reach: drawing it would cost as much as the rest.
GlyphPicture Trimmed(GlyphPicture picture, float growth) {
  const float spare = std::max(Font::kFieldReach - growth - kSmoothingRoom, 0.0f);
  const Vec2 spareUv = spare * picture.region.uv.Size() / picture.bounds.Size();
  picture.bounds = {picture.bounds.min + spare, picture.bounds.max - spare};
  picture.region.uv = {picture.region.uv.min + spareUv, picture.region.uv.max - spareUv};
  return picture;
}

}  // namespace

void ForEachLetterQuad(const TextLayout& layout, const TextStyle& style, float opacity,
                       const std::function<void(const TexturePtr&, const Quad&)>& visit) {
  const auto coat = [&](Color color, float alpha, float growth, float drop) {
    const Rgba8 paint = color.WithAlpha(alpha);
    if (paint.a == 0) return;
    const float boldness = std::min(growth, kMostGrowth) / (2 * Font::kFieldReach);
    for (const auto& [glyph, origin] : layout.letters) {
      const GlyphPicture& whole = Font::Get().PictureOf(*glyph);
      if (!whole.region.texture) continue;
      const GlyphPicture picture = Trimmed(whole, growth);
      const Vec2 at = origin - Vec2(0, drop * layout.fontSize);
      const Rect area{at + picture.bounds.min * layout.fontSize, at + picture.bounds.max * layout.fontSize};
      visit(picture.region.texture, MakeQuad(area, picture.region.uv, {.color = paint, .boldness = boldness}));
    }
  };

  const float alpha = Clamp01(style.color.a) * opacity;
  // The coats below fade sooner, or they would show through the fill and turn it grey.
  const float belowAlpha = alpha * alpha * alpha;
  const float outerGrowth = style.weight + style.outline;
  if (style.shadow != 0) coat(style.shadowColor, style.shadowColor.a * belowAlpha, outerGrowth, style.shadow);
  if (style.outline > 0) coat(style.outlineColor, style.outlineColor.a * belowAlpha, outerGrowth, 0);
  coat(style.color, alpha, style.weight, 0);
}

}  // namespace zestivo
