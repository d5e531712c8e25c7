/*
 * Edits one line of text held as code points, so that the caret and the anchor count characters
 * and not bytes. One reference shared by all fields names the focused one, and only that field
 * reads keys, typed text and the clipboard in its update. Whatever the source, characters go in
 * through Accept, which checks and inserts them one at a time, and erasing sends the tail through
 * it again. Both end by fitting the scroll to the new caret.
 */
#include "engine/ui/text_field.h"

#include "engine/input/touches.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/text_input.h"
#include "engine/ui/field_text.h"
#include "engine/ui/image.h"
#include "engine/ui/slab.h"
#include "engine/ui/utf8.h"

namespace zestivo {
namespace {

constexpr float kPadding = 28;
constexpr float kRadius = 30;

Ref<TextField>& FocusedField() {
  static Ref<TextField> field;
  return field;
}

bool IsSeparator(char32_t c) { return c == '.' || c == ','; }

bool Admits(TextKind kind, const std::u32string& text, size_t at, char32_t c) {
  if (c < ' ' || c == 0x7F) return false;
  if (kind == TextKind::Any) return true;
  // No digit goes in before a minus sign: in "-5" a 3 typed at 0 is dropped, while at 1 it gives
  // "-35".
  if (c >= '0' && c <= '9') return at > 0 || text.empty() || text.front() != '-';
  if (c == '-') return at == 0 && !text.starts_with(U'-');
  return kind == TextKind::Decimal && IsSeparator(c) && std::ranges::none_of(text, IsSeparator);
}

}  // namespace

TextField::TextField(Settings settings) : Control(settings.interactable), _settings(std::move(settings)) {}

void TextField::OnCreate() {
  Control::OnCreate();
  SetText(_settings.text);
}

TextField* TextField::Focused() {
  Ref<TextField>& field = FocusedField();
  return field ? &*field : nullptr;
}

std::string TextField::Text() const { return EncodeUtf8(_characters); }

void TextField::SetText(std::string_view text) {
  // The old text is emptied first, so that it counts neither towards the limit nor in the checks
  // of Admits. Setting a text that comes out the same raises nothing.
  const std::u32string before = std::exchange(_characters, {});
  _caret = _anchor = 0;
  Accept(DecodeUtf8(text));
  if (_characters != before) Changed.Raise(Text());
}

void TextField::Insert(std::string_view text) {
  const std::u32string before = _characters;
  Replace(text);
  if (_characters != before) Changed.Raise(Text());
}

void TextField::Focus() {
  if (IsFocused() || !AcceptsInput()) return;
  // The other field must blur first: its Blur clears the shared reference and stops text input,
  // which would undo the steps below.
  if (TextField* other = Focused()) other->Blur();
  FocusedField() = Ref<TextField>(*this);
  TextInput::Start();
  FocusChanged.Raise(true);
}

void TextField::Blur() {
  if (!IsFocused()) return;
  FocusedField() = {};
  _dragSelects = false;
  TextInput::Stop();
  FocusChanged.Raise(false);
}

void TextField::Select(int from, int to) {
  const int size = static_cast<int>(_characters.size());
  _anchor = std::clamp(from, 0, size);
  _caret = std::clamp(to, 0, size);
  KeepCaretInView();
}

void TextField::OnUpdate() {
  if (!IsFocused()) return;
  if (!AcceptsInput()) return Blur();
  for (const Touch& touch : Touches::All()) {
    if (touch.phase == TouchPhase::Began && !ScreenRect(GetNode()).Contains(touch.position)) return Blur();
  }
  Edit();
}

void TextField::Edit() {
  const std::u32string before = _characters;
  if (Touches::WasKeyPressed(Key::Paste)) Replace(Clipboard::Text());
  if (!Touches::TypedText().empty()) Replace(Touches::TypedText());
  if (Touches::WasKeyPressed(Key::Backspace)) EraseSelectionOr(-1);
  if (Touches::WasKeyPressed(Key::Delete)) EraseSelectionOr(1);
  for (const auto& [key, step] : {std::pair{Key::Left, -1}, std::pair{Key::Right, 1}}) {
    if (!Touches::WasKeyPressed(key)) continue;
    // With the anchor at 2 and the caret at 5, Left goes to 2 and Right to 5. Without a selection
    // they go to 4 and 6, and Select clamps a step past either end.
    const bool collapses = _caret != _anchor;
    const int to = collapses ? (step < 0 ? SelectionStart() : SelectionEnd()) : _caret + step;
    Select(to, to);
  }
  // All edits of a frame share one Changed, raised before Submitted so that listeners know the
  // final text first.
  if (_characters != before) Changed.Raise(Text());
  if (Touches::WasKeyPressed(Key::Enter)) {
    Submitted.Raise(Text());
    Blur();
  }
}

void TextField::Replace(std::string_view text) {
  EraseSelectionOr(0);
  Accept(DecodeUtf8(text));
}

void TextField::EraseSelectionOr(int step) {
  int from = SelectionStart(), to = SelectionEnd();
  // Without a selection the range grows by one character: at caret 2, -1 erases [1, 2) and 1
  // erases [2, 3). A step of 0 leaves it empty, so Replace erases nothing but a selection. At
  // either end of the text the clamps below empty it again.
  if (from == to) (step < 0 ? from : to) += step;
  from = std::max(from, 0);
  to = std::min(to, static_cast<int>(_characters.size()));
  if (from < to) _characters.erase(from, to - from);
  Select(std::min(from, static_cast<int>(_characters.size())), std::min(from, static_cast<int>(_characters.size())));
  // Erasing can leave characters that the kind no longer lets in, such as a second minus sign.
  const std::u32string rest = _characters.substr(_caret);
  // The tail is cut off and entered anew, so each character is checked against what now stands
  // before it. Accept leaves the caret at the end, hence the saved position.
  _characters.erase(_caret);
  const int caret = _caret;
  Accept(rest);
  Select(caret, caret);
}

void TextField::Accept(std::u32string characters) {
  const size_t limit = _settings.maxLength > 0 ? static_cast<size_t>(_settings.maxLength) : SIZE_MAX;
  for (const char32_t c : characters) {
    if (c == '\n' || c == '\t') continue;
    if (_characters.size() >= limit) break;
    if (!Admits(_settings.kind, _characters, _caret, c)) continue;
    _characters.insert(_characters.begin() + _caret, c);
    ++_caret;
  }
  _anchor = _caret;
  KeepCaretInView();
}

void TextField::OnPointerDown(const PointerEvent& event) {
  if (!AcceptsInput()) return;
  if (!IsFocused()) {
    Focus();
    Select(0, static_cast<int>(_characters.size()));
    // The drag of the tap that gave focus must not shrink the selection of the whole text.
    _dragSelects = false;
    return;
  }
  const int at = CharacterAt(event.position);
  Select(at, at);
  _dragSelects = true;
}

void TextField::OnPointerDrag(const PointerEvent& event) {
  if (IsFocused() && _dragSelects) Select(_anchor, CharacterAt(event.position));
}

int TextField::CharacterAt(Vec2 screenPoint) const {
  const float x = ScreenToLocal(Area(), screenPoint).x - LocalRect(Area()).min.x + _scroll;
  int best = 0;
  float bestDistance = kInfinity;
  // Tries each gap between characters, both ends included. With gaps at 0, 20 and 40, an x of 27
  // gives 1; a tie goes to the earlier gap.
  for (size_t i = 0; i <= _characters.size(); ++i) {
    const float distance =
        std::abs(FieldText::AdvanceOf(std::u32string_view(_characters).substr(0, i), _settings.style) - x);
    if (distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

void TextField::KeepCaretInView() {
  const float width = LocalRect(Area()).Size().x;
  const float caret = FieldText::AdvanceOf(std::u32string_view(_characters).substr(0, _caret), _settings.style);
  const float whole = FieldText::AdvanceOf(_characters, _settings.style);
  // The first clamp brings the caret into view: with a width of 300, a caret at 500 and no scroll,
  // it gives 200 plus the caret's width. The second removes blank room after the text, as when the
  // end was erased, and cannot hide the caret, which never lies past the end.
  _scroll = std::clamp(_scroll, caret - width + FieldText::kCaretWidth, caret);
  _scroll = std::clamp(_scroll, 0.0f, std::max(0.0f, whole - width + FieldText::kCaretWidth));
}

const Node& TextField::Area() const { return _settings.area ? _settings.area->GetNode() : GetNode(); }

TextField& AddTextField(Node& parent, std::string name, const Placement& placement, TextField::Settings settings) {
  Node& node = AddWidget(parent, std::move(name), placement);
  Image& rim = AddPaper(node, kRadius, theme::kPaper);
  Node& area = AddWidget(node, "Text", {.anchor = Anchor::kFill, .size = {-2 * kPadding, 0}, .clips = true});
  // Replaces any area the caller gave, so that taps and scrolling are measured from the padded
  // text area, not from the outer node that holds the field.
  settings.area = area.Get<Widget>();
  TextField& field = node.Add<TextField>(std::move(settings));
  area.Add<FieldText>({.field = field});
  field.FocusChanged.Connect(rim.GetNode(),
                             [&rim](bool focused) { rim.Tint = focused ? theme::kAccent : theme::kInk; });
  return field;
}

}  // namespace zestivo
