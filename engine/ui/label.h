#pragma once

#include "engine/ui/text_layout.h"
#include "engine/ui/visual.h"
#include "engine/ui/widget.h"

namespace zestivo {

/// Shows UTF-8 text in its widget's rectangle. In a widget without a size the text is aligned about the pivot.
class Label final : public Visual {
 public:
  struct Settings {
    std::string text;
    TextStyle style;
  };

  explicit Label(Settings settings) : Style(settings.style), _text(std::move(settings.text)) {}

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  /// The room that the text takes as it is laid out now.
  Vec2 TextSize() const { return _layout.For(_text, Style, LocalRect(GetNode())).extent; }

  void Draw(Painter& painter, const Rect& rect) const override;

  /// The alpha of `Style.color` fades the outline and the shadow too.
  TextStyle Style;

 private:
  std::string _text;
  mutable CachedTextLayout _layout;
};

Label& AddLabel(Node& parent, std::string name, const Placement& placement, std::string text,
                const TextStyle& style = {});

}  // namespace zestivo
