#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/ui/atlas.h"

namespace zestivo {

class Typeface;

struct GlyphPicture {
  TextureRegion region;  ///< A distance field. A blank has no texture.
  Rect bounds;           ///< From the glyph's origin on the baseline.
};

struct Glyph {
  const Typeface* typeface;
  unsigned index;
  float advance;
  mutable std::optional<GlyphPicture> picture;
};

/// The game's one font, with a fallback that is opened only for a character that it lacks. Lengths are in ems.
class Font {
 public:
  /// How far the glyphs' distance fields reach beyond their outlines.
  static constexpr float kFieldReach = 0.22f;

  /// Throws `std::runtime_error`, with a line fit for the player, when the font is not installed.
  static Font& Get();

  const Glyph& GlyphOf(char32_t character);
  float Kerning(const Glyph& left, const Glyph& right) const;
  /// Made on first use.
  const GlyphPicture& PictureOf(const Glyph& glyph);

 private:
  Font();
  ~Font();

  const Typeface* Fallback();
  GlyphPicture MakePicture(const Glyph& glyph);

  std::unique_ptr<Typeface> _main;
  std::optional<std::unique_ptr<Typeface>> _fallback;
  std::unordered_map<char32_t, Glyph> _glyphs;
  Atlas _atlas;
};

}  // namespace zestivo
