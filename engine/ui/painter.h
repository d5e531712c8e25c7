#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_frame.h"

namespace zestivo {

/// Draws in one frame's local units, with its opacity and clip.
class Painter {
 public:
  Painter(DrawList& list, const UiFrame& frame) : _list(list), _frame(frame) {}

  void Box(const Rect& rect, Color color) { Picture({}, MakeQuad(rect, kWholeTexture, {}), color); }
  void Text(const Rect& rect, std::string_view text, const TextStyle& style) {
    Text(LayOutText(text, style, rect), style);
  }
  void Text(const TextLayout& layout, const TextStyle& style);

  /// The sprite's pixels, fine enough to show each of its own units at `scale` local units.
  TextureRegion RegionOf(const Sprite& sprite, Vec2 scale) const;
  /// A convex polygon. The tint multiplies the corners' colours.
  void Picture(const TexturePtr& texture, std::span<const DrawVertex> corners, Color tint);

  /// How wide, in local units, the fringe must be that smooths a picture's edges: a pixel, or 0 in an upright frame.
  float FringeWidth() const;

 private:
  DrawList& _list;
  const UiFrame& _frame;
};

}  // namespace zestivo
