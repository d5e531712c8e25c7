#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/text_style.h"
#include "engine/ui/widget.h"

namespace zestivo {

/// What a text field lets in, typed, pasted or set alike; a character that does not fit is dropped.
enum class TextKind {
  Any,
  Integer,  ///< Digits, and a minus sign in front.
  Decimal,  ///< As an integer, and one point or comma.
};

/// A line of text that the player types. A tap gives it focus and selects all its text, which turns the keyboard on;
/// a tap on it then places the caret, and a drag selects. A tap elsewhere, Enter or disabling it takes focus away.
class TextField final : public Control {
 public:
  struct Settings {
    std::string text;
    std::string placeholder;  ///< Shown faded while the text is empty.
    TextStyle style{
        .size = 48, .color = theme::kInk, .outline = 0, .weight = 0.01f, .align = Align::Left, .shrinkToFit = false};
    int maxLength = 0;  ///< In characters; 0 sets no limit.
    TextKind kind = TextKind::Any;
    bool interactable = true;
    Ref<Widget> area;  ///< Where the text shows, clipped; its own widget when empty.
  };

  explicit TextField(Settings settings);

  /// The one that has focus, or null.
  static TextField* Focused();

  /// In UTF-8.
  std::string Text() const;
  /// Drops what the kind does not let in, and what passes the limit. Puts the caret at the end.
  void SetText(std::string_view text);
  /// As if typed: replaces the selection and moves the caret past what went in.
  void Insert(std::string_view text);

  bool IsFocused() const { return Focused() == this; }
  void Focus();
  void Blur();

  /// In characters. The selection runs from its anchor to the caret, either way; it is empty when they meet.
  int Caret() const { return _caret; }
  int SelectionStart() const { return std::min(_caret, _anchor); }
  int SelectionEnd() const { return std::max(_caret, _anchor); }
  void Select(int from, int to);
  /// How far the text is moved to the left to keep the caret in view.
  float Scroll() const { return _scroll; }

  const Settings& GetSettings() const { return _settings; }
  const std::u32string& Characters() const { return _characters; }

  /// Raised with the new text after each change, by the player or by `SetText`.
  Signal<const std::string&> Changed;
  /// Enter was pressed.
  Signal<const std::string&> Submitted;
  Signal<bool> FocusChanged;

 private:
  void OnCreate() override;
  void OnDisable() override { Blur(); }
  void OnUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;

  void Edit();
  void Replace(std::string_view text);
  void EraseSelectionOr(int step);
  void Accept(std::u32string characters);
  int CharacterAt(Vec2 screenPoint) const;
  void KeepCaretInView();
  const Node& Area() const;

  Settings _settings;
  std::u32string _characters;
  int _caret = 0;
  int _anchor = 0;
  float _scroll = 0;
  bool _dragSelects = false;
};

/// A field in the game's look: paper in a dark rim that turns orange while it has focus, with a blinking caret.
TextField& AddTextField(Node& parent, std::string name, const Placement& placement, TextField::Settings settings = {});

}  // namespace zestivo
