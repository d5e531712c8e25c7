/*
 * Reads glyph indices, advances, kerning and outlines from a font file through FreeType. Open
 * fills a Native, which owns the library and the face, and the other methods ask it for unscaled
 * values and divide them by the units per em. For an outline, FreeType walks the glyph and calls
 * Pen, which turns each curve into short straight edges.
 */
#include "engine/ui/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include "engine/ui/pair_kerning.h"

namespace zestivo {
namespace {

/// Follows an outline and keeps it as straight edges.
struct Pen {
  /// How far an edge may stray from its curve, in ems.
  static constexpr float kTolerance = 0.0005f;

  int StepsFor(std::span<const Vec2> controls) const {
    float bend = 0;
    for (size_t i = 2; i < controls.size(); ++i)
      bend += glm::length(controls[i] - 2.0f * controls[i - 1] + controls[i - 2]);
    // A quadratic curve cut into n equal steps strays by its bend / (4 * n * n), which is solved
    // here for n. At 1000 units per em a bend of 210 gives 0.21 / 0.002 = 105, so 11 steps; a line
    // has no bend and takes one.
    return 1 + static_cast<int>(std::sqrt(bend / unitsPerEm / (4 * kTolerance)));
  }

  static int MoveTo(const FT_Vector* to, void* pen) {
    static_cast<Pen*>(pen)->position = Vec2(to->x, to->y);
    return 0;
  }

  /// Draws a Bézier curve of any degree, a line included.
  template <class... Points>
  static int CurveTo(Points... points, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    const std::array controls{pen.position, Vec2(points->x, points->y)...};
    const int steps = pen.StepsFor(controls);
    for (int step = 1; step <= steps; ++step) {
      auto blend = controls;
      // Each round mixes neighbouring points and leaves one fewer, until the first is the point on
      // the curve. The controls were copied beforehand because the pen's position moves with every
      // step.
      for (size_t count = blend.size() - 1; count > 0; --count) {
        for (size_t i = 0; i < count; ++i) blend[i] = glm::mix(blend[i], blend[i + 1], float(step) / steps);
      }
      pen.edges.push_back({pen.position / pen.unitsPerEm, blend[0] / pen.unitsPerEm});
      pen.position = blend[0];
    }
    return 0;
  }

  float unitsPerEm;
  Vec2 position;
  std::vector<OutlineEdge> edges;
};

std::vector<uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
  FT_ULong length = 0;
  // Without a buffer the call only reports the table's length; it fails when the font has no such
  // table.
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
  std::vector<uint8_t> table(length);
  if (FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length) != 0) return {};
  return table;
}

}  // namespace

struct Typeface::Native {
  // This also frees the face, so Open can return early at any step and leave the cleaning up to
  // its pointer.
  ~Native() { FT_Done_FreeType(library); }

  /// In font units; null when the glyph is damaged.
  FT_GlyphSlot Load(unsigned glyph) const {
    // The face has a single glyph slot, which the next load overwrites, so use the result before
    // loading again. This also rules out using one Typeface from two threads at once.
    return FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0 ? face->glyph : nullptr;
  }
  float UnitsPerEm() const { return face->units_per_EM; }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  PairKerning kerning;
};

Typeface::Typeface() : _native(std::make_unique<Native>()) {}

Typeface::~Typeface() = default;

std::unique_ptr<Typeface> Typeface::Open(const std::filesystem::path& file) {
  std::unique_ptr<Typeface> typeface(new Typeface);
  Native& native = *typeface->_native;
  if (FT_Init_FreeType(&native.library) != 0) return nullptr;
  if (FT_New_Face(native.library, file.c_str(), 0, &native.face) != 0 || !FT_IS_SCALABLE(native.face)) return nullptr;
  native.kerning = PairKerning(ReadTable(native.face, TTAG_GPOS));
  return typeface;
}

unsigned Typeface::IndexOf(char32_t character) const { return FT_Get_Char_Index(_native->face, character); }

float Typeface::Advance(unsigned glyph) const {
  const FT_GlyphSlot slot = _native->Load(glyph);
  return slot ? slot->advance.x / _native->UnitsPerEm() : 0;
}

float Typeface::Kerning(unsigned left, unsigned right) const {
  return _native->kerning.Between(left, right) / _native->UnitsPerEm();
}

std::vector<OutlineEdge> Typeface::Outline(unsigned glyph) const {
  using Point = const FT_Vector*;
  // FreeType expects the functions in this order: move, line, quadratic, cubic. The zeros left for
  // shift and delta keep coordinates in font units.
  const FT_Outline_Funcs steps{Pen::MoveTo, Pen::CurveTo<Point>, Pen::CurveTo<Point, Point>,
                               Pen::CurveTo<Point, Point, Point>};
  Pen pen{_native->UnitsPerEm()};
  if (const FT_GlyphSlot slot = _native->Load(glyph)) FT_Outline_Decompose(&slot->outline, &steps, &pen);
  return pen.edges;
}

}  // namespace zestivo
