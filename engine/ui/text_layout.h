#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/ui/text_style.h"

namespace zestivo {

struct Glyph;

/// A text broken into lines and placed in a rectangle. Needs no graphics.
struct TextLayout {
  struct Letter {
    const Glyph* glyph;
    Vec2 origin;  ///< On the baseline.
  };

  std::vector<Letter> letters;
  float fontSize = 0;  ///< After shrinking.
  Vec2 extent{0, 0};
  int lineCount = 0;
};

/// `text` is UTF-8. A rectangle without width or height sets no limit along that axis, and only aligns.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& rect);

/// How far the pen moves along one line of `text` at the style's size, blanks at the end included.
float TextAdvance(std::string_view text, const TextStyle& style);

/// Keeps a layout for as long as it is asked for with the same arguments.
class CachedTextLayout {
 public:
  const TextLayout& For(const std::string& text, const TextStyle& style, const Rect& rect);

 private:
  std::string _text;
  TextStyle _style;
  Rect _rect;
  TextLayout _layout;
};

}  // namespace zestivo
