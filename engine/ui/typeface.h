#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/ui/distance_field.h"

namespace zestivo {

/// One font file. Glyphs are named by their index in it, and lengths are in ems.
class Typeface {
 public:
  /// Null when the file is missing or is no outline font.
  static std::unique_ptr<Typeface> Open(const std::filesystem::path& file);
  ~Typeface();

  /// Zero, the glyph that stands for a missing one, when it lacks the character.
  unsigned IndexOf(char32_t character) const;
  float Advance(unsigned glyph) const;
  float Kerning(unsigned left, unsigned right) const;
  std::vector<OutlineEdge> Outline(unsigned glyph) const;

 private:
  struct Native;

  Typeface();

  std::unique_ptr<Native> _native;
};

}  // namespace zestivo
