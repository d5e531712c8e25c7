/*
 * Defines the two text styles and adds labels that use them.
 */
#include "game/art/widgets/lettering.h"

#include "game/art/palette.h"

namespace zestivo::art {

// Outline, weight and shadow are the same numbers for every size and colour passed in.
TextStyle TitleStyle(float size, Color color) {
  return {.size = size, .color = color, .outline = 0.115f, .weight = 0.027f, .shadow = 0.05f};
}

// Wrapping is switched on here but not in TitleStyle, so running text needs a widget with a width.
TextStyle BodyStyle(float size) {
  return {.size = size, .color = kOutline.Lighter(0.12f), .outline = 0, .weight = 0.008f, .wrap = true};
}

Label& AddTitle(Node& parent, std::string name, const Placement& placement, std::string text, float size, Color color) {
  return AddLabel(parent, std::move(name), placement, std::move(text), TitleStyle(size, color));
}

Label& AddBodyText(Node& parent, std::string name, const Placement& placement, std::string text, float size) {
  return AddLabel(parent, std::move(name), placement, std::move(text), BodyStyle(size));
}

}  // namespace zestivo::art
