#pragma once

#include "engine/ui/text_field.h"
#include "engine/ui/visual.h"

namespace zestivo {

/// What a text field shows in its text area: the text or its placeholder, the selection behind it, and the caret.
class FieldText final : public Visual {
 public:
  static constexpr float kCaretWidth = 5;

  struct Settings {
    Ref<TextField> field;
  };

  explicit FieldText(Settings settings) : _field(settings.field) {}

  /// How far the pen moves along those characters.
  static float AdvanceOf(std::u32string_view characters, const TextStyle& style);

  void Draw(Painter& painter, const Rect& rect) const override;

 private:
  Ref<TextField> _field;
};

}  // namespace zestivo
