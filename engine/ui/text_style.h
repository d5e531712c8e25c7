#pragma once

#include "engine/ui/theme.h"

namespace zestivo {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The defaults are the game's lettering: bold, white, with a thick dark outline. For plain text set `outline` to 0.
/// Weight, outline and shadow are shares of `size`; weight and outline together reach 0.2 at most.
struct TextStyle {
  float size = 64;  ///< The height of the em; capitals are 0.7 of it.
  Color color = kWhite;
  float outline = 0.1f;
  Color outlineColor = theme::kInk;
  float weight = 0.016f;  ///< How far each stroke is thickened on either side. 0 suits running text.
  float shadow = 0;       ///< How far below the lettering its shadow falls.
  Color shadowColor = theme::kInk;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;        ///< Breaks lines at the rectangle's width. "\n" always breaks.
  bool shrinkToFit = true;  ///< Along each axis on which the rectangle has a size.
  float lineHeight = 1.2f;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace zestivo
