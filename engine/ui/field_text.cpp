/*
 * Draws the contents of a text field in layers: the selection behind, then the text or a faded
 * placeholder, and the caret on top. All of them start from the same scrolled left edge, so they
 * stay aligned as the text moves. Without a field nothing is drawn.
 */
#include "engine/ui/field_text.h"

#include "engine/core/time.h"
#include "engine/ui/painter.h"
#include "engine/ui/utf8.h"

namespace zestivo {
namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr Color kSelection = theme::kAccent.WithAlpha(0.35f);

}  // namespace

float FieldText::AdvanceOf(std::u32string_view characters, const TextStyle& style) {
  return TextAdvance(EncodeUtf8(characters), style);
}

void FieldText::Draw(Painter& painter, const Rect& rect) const {
  if (!_field) return;
  const TextField& field = *_field;
  const TextStyle& style = field.GetSettings().style;
  const std::u32string& characters = field.Characters();
  const float left = rect.min.x - field.Scroll();
  // Positions count characters, not bytes, so the cut is made before encoding: in "né", index 2 is
  // the end, though UTF-8 takes three bytes. Each position is measured from the start of the text.
  const auto xAt = [&](int i) { return left + AdvanceOf(std::u32string_view(characters).substr(0, i), style); };
  const float half = style.size * 0.6f;
  const float middle = rect.Center().y;

  if (field.IsFocused() && field.SelectionStart() != field.SelectionEnd()) {
    painter.Box({{xAt(field.SelectionStart()), middle - half}, {xAt(field.SelectionEnd()), middle + half}}, kSelection);
  }
  const Rect line{{left, rect.min.y}, {left, rect.max.y}};
  if (!characters.empty()) {
    // A focused empty field shows just the caret, without the placeholder.
    painter.Text(line, EncodeUtf8(characters), style);
  } else if (!field.IsFocused()) {
    TextStyle faded = style;
    faded.color = style.color.WithAlpha(style.color.a * 0.4f);
    painter.Text(line, field.GetSettings().placeholder, faded);
  }
  // On for the first half of each second. The unscaled clock keeps it blinking when game time is
  // slowed or stopped.
  const bool blinkOn = std::fmod(Time::UnscaledNow(), 2 * kBlinkSeconds) < kBlinkSeconds;
  if (field.IsFocused() && blinkOn) {
    const float x = xAt(field.Caret());
    painter.Box({{x - kCaretWidth / 2, middle - half}, {x + kCaretWidth / 2, middle + half}}, theme::kAccentLip);
  }
}

}  // namespace zestivo
