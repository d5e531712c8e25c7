#pragma once

#include "engine/ui/label.h"

namespace zestivo::art {

/// Bold, with a thick dark outline and a little depth: readable over any scene.
TextStyle TitleStyle(float size, Color color = kWhite);
/// Dark running text for a card. It wraps at its widget's width.
TextStyle BodyStyle(float size);

Label& AddTitle(Node& parent, std::string name, const Placement& placement, std::string text, float size = 80,
                Color color = kWhite);
Label& AddBodyText(Node& parent, std::string name, const Placement& placement, std::string text, float size = 50);

}  // namespace zestivo::art
