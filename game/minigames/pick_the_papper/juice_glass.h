#pragma once

#include "engine/ui/text_3d.h"

namespace zestivo::pick_the_papper {

/// The glass that shows how much was eaten. Returns its juice, which reaches the star at a local y of 1.
Node& AddJuiceGlass(Node& set);
/// The plaque on top of the glass. Returns its number.
Text3D& AddCounterSign(Node& set, std::string text);

}  // namespace zestivo::pick_the_papper
