#pragma once

#include "engine/ui/markup.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/visual.h"
#include "engine/ui/widget.h"

namespace zestivo {

/// A label whose text may hold bold and small runs, written as `ParseMarkup` reads them. It breaks lines between
/// words when the style wraps, and aligns its lines as the style says; it does not shrink.
class RichLabel final : public Visual {
 public:
  struct Settings {
    std::string markup;
    TextStyle style;
    float smallShare = 0.72f;  ///< The size of small runs, as a share of the style's.
    float boldWeight = 0.06f;  ///< The weight of bold runs.
  };

  explicit RichLabel(Settings settings) : _settings(std::move(settings)) {}

  const std::string& Markup() const { return _settings.markup; }
  void SetMarkup(std::string markup) { _settings.markup = std::move(markup); }
  const TextStyle& Style() const { return _settings.style; }
  void SetStyle(const TextStyle& style) {
    _settings.style = style;
    _layout = {};
  }
  /// The runs' text without the markup.
  std::string PlainText() const;
  /// The room the text takes when laid out `width` wide, or on one line when `width` is 0.
  Vec2 Measure(float width) const;

  void Draw(Painter& painter, const Rect& rect) const override;

 private:
  struct Piece {
    TextLayout layout;
    TextStyle style;
  };
  struct Layout {
    std::vector<Piece> pieces;
    Vec2 extent{0, 0};
  };

  Layout LayOut(const Rect& rect) const;

  Settings _settings;
  mutable std::string _laidOutMarkup;
  mutable Rect _laidOutRect;
  mutable Layout _layout;
};

RichLabel& AddRichLabel(Node& parent, std::string name, const Placement& placement, std::string markup,
                        const TextStyle& style = {});

}  // namespace zestivo
