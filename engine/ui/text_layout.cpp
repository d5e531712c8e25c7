/*
 * Turns a string into glyph positions in a rectangle. Shape looks up glyphs, advances and kerning
 * in ems, BreakLines cuts them into lines by calling TakeLine repeatedly, and Fit repeats that at
 * falling sizes until the lines fit. Since the shaped text does not depend on the font size, it is
 * made once and only scaled. LayOutText then walks a pen over the lines from the top down.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/font.h"
#include "engine/ui/utf8.h"

namespace zestivo {
namespace {

constexpr float kCapHeight = 0.7f;
constexpr float kShrinkStep = 0.96f;
/// Text shrinks this far to keep a long word whole, before the word is split instead.
constexpr float kShrinkBeforeSplitting = 0.7f;
constexpr float kSmallestShrink = 0.05f;
constexpr char32_t kFirstIdeograph = 0x2E80;

/// Lengths are in ems.
struct Character {
  char32_t code;
  const Glyph* glyph;
  float kerning;  ///< Towards the character before it.
  float advance;
};
using Characters = std::vector<Character>;

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
};

Characters Shape(std::string_view text, float spacing) {
  Font& font = Font::Get();
  Characters characters;
  for (char32_t code : DecodeUtf8(text)) {
    if (code == '\t') code = ' ';
    // The line break is the one control character kept, with the blank's glyph, because TakeLine
    // and BreakLines look for its code.
    if (code < ' ' && code != '\n') continue;
    const Glyph& glyph = font.GlyphOf(code == '\n' ? ' ' : code);
    const float kerning = characters.empty() ? 0 : font.Kerning(*characters.back().glyph, glyph);
    characters.push_back({code, &glyph, kerning, glyph.advance + spacing});
  }
  return characters;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  return before == ' ' || before == '-' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// The longest line from `begin` that fits. Blanks at its end add nothing to its width.
Line TakeLine(const Characters& characters, size_t begin, float limit, bool splitWords) {
  Line line{begin, begin};
  std::optional<Line> lastBreak;
  for (float pen = 0; line.end < characters.size() && characters[line.end].code != '\n'; ++line.end) {
    const Character& character = characters[line.end];
    const bool first = line.end == begin;
    pen += character.advance + (first ? 0 : character.kerning);
    if (character.code == ' ') continue;
    // A break ends the line just before this character, with blanks left at its end but out of its
    // width. With advances of 0.5 and a limit of 1.2, "ab cd" breaks at the c: the line holds "ab
    // " and has a width of 1.
    if (line.width > 0 && MayBreakBetween(characters[line.end - 1].code, character.code)) lastBreak = line;
    // A line keeps at least its first character even when that is too wide; otherwise BreakLines
    // would never advance.
    if (pen > limit && (lastBreak || (splitWords && !first))) return lastBreak.value_or(line);
    line.width = pen;
  }
  return line;
}

std::vector<Line> BreakLines(const Characters& characters, float limit, bool splitWords) {
  std::vector<Line> lines;
  for (size_t begin = 0;;) {
    const size_t end = lines.emplace_back(TakeLine(characters, begin, limit, splitWords)).end;
    if (end == characters.size()) return lines;
    // A line break is skipped, while a wrapped line's next character starts the new line. "a\n"
    // gives two lines, the second empty.
    begin = end + (characters[end].code == '\n');
  }
}

Vec2 ExtentInEms(const std::vector<Line>& lines, const TextStyle& style) {
  // The first line takes one em and each further one the line height: three lines at 1.2 take 3.4
  // ems.
  return {std::ranges::max(lines, {}, &Line::width).width, 1 + (lines.size() - 1) * style.lineHeight};
}

/// The lines, and the largest font size up to the style's at which they fit.
std::pair<std::vector<Line>, float> Fit(const Characters& characters, const TextStyle& style, Vec2 room) {
  room = {room.x > 0 ? room.x : kInfinity, room.y > 0 ? room.y : kInfinity};
  for (float share = 1;; share *= kShrinkStep) {
    const float size = style.size * share;
    // Words stay whole for the first nine passes; the tenth, at a share of about 0.69, may split
    // them.
    const bool splitWords = !style.shrinkToFit || share < kShrinkBeforeSplitting;
    std::vector<Line> lines = BreakLines(characters, style.wrap ? room.x / size : kInfinity, splitWords);
    const Vec2 largest = room / ExtentInEms(lines, style);
    const float fitting = style.shrinkToFit ? std::min({size, largest.x, largest.y}) : size;
    // Without wrapping the breaks do not depend on the size, so one pass is enough: 5 by 1 ems in
    // a room of 200 by 60 gives a size of 40. With wrapping, a smaller size may break the lines
    // better, so the search goes on until the fitting size is within one step of the size tried,
    // or the share gets too small.
    if (!style.wrap || fitting >= size * kShrinkStep || share < kSmallestShrink) return {std::move(lines), fitting};
  }
}

/// The share of the spare room that comes before the text.
template <class Alignment>
float LeadingShare(Alignment alignment) {
  // Relies on the order of both enums: the first value gives 0, the middle one 0.5 and the last 1.
  return static_cast<int>(alignment) / 2.0f;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& rect) {
  if (text.empty() || !(style.size > 0)) return {};
  const Characters characters = Shape(text, style.weight);
  const auto [lines, size] = Fit(characters, style, rect.Size());
  TextLayout layout{.fontSize = size, .extent = ExtentInEms(lines, style) * size, .lineCount = int(lines.size())};

  const float top = rect.max.y - (rect.Size().y - layout.extent.y) * LeadingShare(style.verticalAlign);
  // The baseline lies 0.85 of the size below the top, which leaves 0.15 above and below the
  // capitals in the first line's em.
  Vec2 pen(0, top - size * (1 + kCapHeight) / 2);
  for (const Line& line : lines) {
    pen.x = rect.min.x + (rect.Size().x - line.width * size) * LeadingShare(style.align);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Character& character = characters[i];
      // A line's first letter has its neighbour on the line before, so its kerning is left out, as
      // it was when TakeLine measured the width.
      if (i > line.begin) pen.x += character.kerning * size;
      if (character.code != ' ') layout.letters.push_back({character.glyph, pen});
      pen.x += character.advance * size;
    }
    pen.y -= style.lineHeight * size;
  }
  return layout;
}

float TextAdvance(std::string_view text, const TextStyle& style) {
  float pen = 0;
  const Characters characters = Shape(text, style.weight);
  for (size_t i = 0; i < characters.size(); ++i) pen += characters[i].advance + (i > 0 ? characters[i].kerning : 0);
  return pen * style.size;
}

const TextLayout& CachedTextLayout::For(const std::string& text, const TextStyle& style, const Rect& rect) {
  if (text != _text || style != _style || rect != _rect) {
    // Overwrites the layout that earlier calls returned by reference, so a caller must not hold on
    // to one across a call with other arguments.
    _layout = LayOutText(text, style, rect);
    _text = text;
    _style = style;
    _rect = rect;
  }
  return _layout;
}

}  // namespace zestivo
