#pragma once

#include "engine/scene/node.h"

namespace zestivo {

/// The length on the overlay plane of one unit of the screen. A key's flight lasts the square root of its length, so
/// this decides how brisk it is: about half a second from the middle of the screen.
inline constexpr float kOverlayUnit = 1.0f / 3000;

/// The overlay camera and all that it shows, closed: the two money bubbles, the key bubble and the key slots.
void AddFloatingOverlays(Node& parent);

}  // namespace zestivo
