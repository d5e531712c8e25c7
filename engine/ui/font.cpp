/*
 * Maps characters to glyphs and glyphs to distance-field pictures, keeping both for reuse.
 * `GlyphOf` picks the typeface and caches the index and advance, while `PictureOf` traces the
 * outline only when a picture is first asked for and stores it in the glyph itself. The second
 * typeface is consulted only for characters that the main one lacks.
 */
#include "engine/ui/font.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/ui/typeface.h"

namespace zestivo {
namespace {

constexpr float kPixelsPerEm = 72;
/// Outlines thicker than this, in ems, fill the holes of letters.
constexpr float kHoleDepth = 0.075f;

std::unique_ptr<Typeface> OpenInstalled(const std::filesystem::path& file, const std::string& package) {
  auto typeface = Typeface::Open("/usr/share/fonts/truetype" / file);
  if (typeface) return typeface;
  throw std::runtime_error("Cannot read the font " + file.filename().string() + ": install the package " + package);
}

}  // namespace

Font::Font() : _main(OpenInstalled("quicksand/Quicksand-Bold.ttf", "fonts-quicksand")) {}

Font::~Font() = default;

Font& Font::Get() {
  static Font font;
  return font;
}

const Glyph& Font::GlyphOf(char32_t character) {
  if (const auto found = _glyphs.find(character); found != _glyphs.end()) return found->second;
  // Index 0 counts as missing. When neither typeface has the character, the main one is used with
  // index 0.
  const bool borrowed = !_main->IndexOf(character) && Fallback() && Fallback()->IndexOf(character);
  const Typeface* typeface = borrowed ? Fallback() : _main.get();
  const unsigned index = typeface->IndexOf(character);
  return _glyphs[character] = {typeface, index, typeface->Advance(index)};
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
  return left.typeface == right.typeface ? left.typeface->Kerning(left.index, right.index) : 0;
}

const GlyphPicture& Font::PictureOf(const Glyph& glyph) {
  if (!glyph.picture) glyph.picture = MakePicture(glyph);
  return *glyph.picture;
}

const Typeface* Font::Fallback() {
  // An engaged but null pointer records a failed opening, so the error is logged once and not for
  // every missing character.
  if (!_fallback) {
    _fallback.emplace();
    try {
      _fallback = OpenInstalled("wqy/wqy-microhei.ttc", "fonts-wqy-microhei");
    } catch (const std::runtime_error& error) {
      Log::Error(error.what());
    }
  }
  return _fallback->get();
}

GlyphPicture Font::MakePicture(const Glyph& glyph) {
  std::vector<OutlineEdge> edges = glyph.typeface->Outline(glyph.index);
  if (edges.empty()) return {};
  Rect ink{edges[0].from, edges[0].from};
  for (const OutlineEdge& edge : edges) ink = {glm::min(ink.min, edge.to), glm::max(ink.max, edge.to)};

  const Vec2 corner = ink.min - kFieldReach;
  // Rounded up to whole pixels: ink 0.5 em wide gives (0.5 + 0.44) * 72 = 67.68, so 68, and the
  // bounds returned below span 68 / 72 em to match.
  const Vec2 pixels = glm::ceil((ink.Size() + 2 * kFieldReach) * kPixelsPerEm);
  for (OutlineEdge& edge : edges) edge = {(edge.from - corner) * kPixelsPerEm, (edge.to - corner) * kPixelsPerEm};
  Bitmap field = MakeDistanceField(edges, pixels, kFieldReach * kPixelsPerEm);
  // With the outline at half the range and the end of the reach at 0, the level for 0.075 em is
  // 84.
  FlattenHoles(field, static_cast<uint8_t>(255 * (1 - kHoleDepth / kFieldReach) / 2));
  return {_atlas.Add(std::move(field)), {corner, corner + pixels / kPixelsPerEm}};
}

}  // namespace zestivo
