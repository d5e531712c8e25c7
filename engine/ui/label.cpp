/*
 * Each draw hands the current text, style and rectangle to the cached layout, which `TextSize`
 * uses too.
 */
#include "engine/ui/label.h"

#include "engine/ui/painter.h"

namespace zestivo {

void Label::Draw(Painter& painter, const Rect& rect) const { painter.Text(_layout.For(_text, Style, rect), Style); }

Label& AddLabel(Node& parent, std::string name, const Placement& placement, std::string text, const TextStyle& style) {
  return AddWidget(parent, std::move(name), placement).Add<Label>({std::move(text), style});
}

}  // namespace zestivo
