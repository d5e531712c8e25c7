/*
 * Lays marked-up text out as pieces, one for each word, and draws them from a cache. `LayOut`
 * gives each run a style, splits the runs into words, places these from the left, and aligns the
 * lines once their widths and heights are known. `Measure` makes the same pass but leaves the
 * cache alone, so each call costs a full layout.
 */
#include "engine/ui/rich_label.h"

#include "engine/ui/painter.h"

namespace zestivo {
namespace {

/// Where the baseline lies below the top of a line whose lettering is `size` high, as `LayOutText` sets it.
float BaselineDrop(float size) { return size * (1 + 0.7f) / 2; }

/// A word with the blanks after it, or a line break.
struct Word {
  std::string text;
  // Points into the list given to `SplitWords`, which must outlive the word and keep its place in
  // memory.
  const TextStyle* style;
  bool breaksLine = false;
};

// Needs one style for each run. Blanks stay with the word before them, so "a  b" gives "a  " and
// "b"; a run's end also ends a word, so that each has a single style.
std::vector<Word> SplitWords(const std::vector<TextRun>& runs, const std::vector<TextStyle>& styles) {
  std::vector<Word> words;
  bool open = false;
  for (size_t r = 0; r < runs.size(); ++r) {
    for (const char c : runs[r].text) {
      if (c == '\n') {
        words.push_back({"", &styles[r], true});
        open = false;
        continue;
      }
      // `open` is tested first because the list may still be empty, or end in a line break that
      // must take no letters.
      if (!open || words.back().style != &styles[r] || (c != ' ' && words.back().text.ends_with(' '))) {
        words.push_back({"", &styles[r]});
      }
      words.back().text += c;
      open = true;
    }
    open = false;
  }
  return words;
}

std::string TrimEnd(std::string text) {
  while (text.ends_with(' ')) text.pop_back();
  return text;
}

}  // namespace

std::string RichLabel::PlainText() const {
  std::string text;
  for (const TextRun& run : ParseMarkup(_settings.markup)) text += run.text;
  return text;
}

// A rectangle without height will do, since the extent depends on the width alone.
Vec2 RichLabel::Measure(float width) const { return LayOut({{0, 0}, {width, 0}}).extent; }

void RichLabel::Draw(Painter& painter, const Rect& rect) const {
  // `SetStyle` empties the pieces to force a new layout here. Text without any words has none
  // either, and is laid out at each draw.
  if (_laidOutMarkup != _settings.markup || _laidOutRect != rect || _layout.pieces.empty()) {
    _layout = LayOut(rect);
    _laidOutMarkup = _settings.markup;
    _laidOutRect = rect;
  }
  for (const Piece& piece : _layout.pieces) painter.Text(piece.layout, piece.style);
}

RichLabel::Layout RichLabel::LayOut(const Rect& rect) const {
  const TextStyle& base = _settings.style;
  const std::vector<TextRun> runs = ParseMarkup(_settings.markup);
  std::vector<TextStyle> styles;
  for (const TextRun& run : runs) {
    TextStyle style = base;
    style.shrinkToFit = false;
    style.wrap = false;
    style.align = Align::Left;
    style.verticalAlign = VerticalAlign::Top;
    if (run.small) style.size *= _settings.smallShare;
    // Bold weight and outline together stay within 0.2: an outline of 0.16 leaves only 0.04 for
    // the weight.
    if (run.bold) style.weight = std::min(_settings.boldWeight, 0.2f - style.outline);
    styles.push_back(style);
  }

  // Each word's place on its line, before the lines are aligned.
  struct Placed {
    const Word* word;
    float x;
    int line;
  };
  const std::vector<Word> words = SplitWords(runs, styles);
  std::vector<Placed> placed;
  std::vector<float> lineWidths{0};
  float pen = 0;
  // An infinite limit is never exceeded, so without wrapping only the text's own line breaks start
  // a line.
  const float limit = base.wrap && rect.Size().x > 0 ? rect.Size().x : kInfinity;
  for (const Word& word : words) {
    if (word.breaksLine) {
      lineWidths.push_back(0);
      pen = 0;
      continue;
    }
    // Blanks after a word move the pen on but count neither for the fit nor for the line's width,
    // so they cannot push a word down or shift an aligned line.
    const float inked = TextAdvance(TrimEnd(word.text), *word.style);
    // With a limit of 100, a pen at 70 and a word 40 wide, the word goes to the next line. At the
    // line's start it stays whatever its width, so a word wider than the limit gets a line to
    // itself.
    if (pen > 0 && pen + inked > limit) {
      lineWidths.push_back(0);
      pen = 0;
    }
    placed.push_back({&word, pen, static_cast<int>(lineWidths.size()) - 1});
    lineWidths.back() = std::max(lineWidths.back(), pen + inked);
    pen += TextAdvance(word.text, *word.style);
  }

  // A line is as tall as its largest lettering, so that lines of small text sit closer together. An empty line
  // takes the style's size.
  std::vector<float> lineSizes(lineWidths.size(), 0);
  for (const Placed& at : placed) lineSizes[at.line] = std::max(lineSizes[at.line], at.word->style->size);
  std::vector<float> lineTops{0};
  for (float& size : lineSizes) {
    if (size == 0) size = base.size;
    lineTops.push_back(lineTops.back() + size * base.lineHeight);
  }
  Layout layout;
  // The last line counts without the spacing below it: two lines of size 50 at a line height of
  // 1.2 are 60 + 50 = 110 high.
  layout.extent = {std::ranges::max(lineWidths), lineTops[lineSizes.size() - 1] + lineSizes.back()};
  if (placed.empty()) return layout;
  // Relies on the enumerators' numbers: 0, 1 and 2 put none, half and all of the spare room before
  // the text.
  const float verticalShare = static_cast<int>(base.verticalAlign) / 2.0f;
  const float horizontalShare = static_cast<int>(base.align) / 2.0f;
  const float top = rect.max.y - (rect.Size().y - layout.extent.y) * verticalShare;
  for (const Placed& at : placed) {
    const TextStyle& style = *at.word->style;
    const float left = rect.min.x + (rect.Size().x - lineWidths[at.line]) * horizontalShare + at.x;
    // All lettering on a line shares its baseline. In a line of size 100 that lies 85 below the
    // top, so a piece of size 72, whose own drop is 61.2, starts 23.8 below the top.
    const float baseline = top - lineTops[at.line] - BaselineDrop(lineSizes[at.line]);
    const float pieceTop = baseline + BaselineDrop(style.size);
    // A mere point serves as the box, because the styles made above align left and top and neither
    // wrap nor shrink.
    const Rect box{{left, pieceTop}, {left, pieceTop}};
    layout.pieces.push_back({LayOutText(at.word->text, style, box), style});
  }
  return layout;
}

RichLabel& AddRichLabel(Node& parent, std::string name, const Placement& placement, std::string markup,
                        const TextStyle& style) {
  return AddWidget(parent, std::move(name), placement).Add<RichLabel>({std::move(markup), style});
}

}  // namespace zestivo
