#pragma once

#include "engine/core/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// The look of what is drawn below the game's own art: dialogs and ads.
namespace zestivo {

inline constexpr float kSlabLip = 16;

/// Dresses a widget as a rounded slab with a dark rim and a lip, and returns its face.
Node& AddSlab(Node& widget, float radius, Color face, Color lip);
/// Dresses a widget as flat paper in a dark rim, as fields and lists are, and returns the rim.
Image& AddPaper(Node& widget, float radius, Color face);
/// A glossy slab with lettering on its face, which it returns.
Node& AddSign(Node& widget, float radius, Color color, Color lip, const std::string& text, float textSize);
/// A button that sinks while it is pressed: green for the main choice, orange for another.
Button& AddPill(Node& parent, std::string name, const Placement& placement, const std::string& caption, bool main);

}  // namespace zestivo
