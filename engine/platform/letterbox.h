#pragma once

#include "engine/core/math.h"

namespace zestivo {

/// Where the logical screen lies in a window: as large as fits, centred, with bars beside it or above and below.
struct Letterbox {
  glm::ivec2 origin;  ///< In pixels from the window's bottom left.
  glm::ivec2 size;

  /// For the present shape of `Screen`.
  static Letterbox In(glm::ivec2 windowPixels);

  /// From window pixels (bottom left, y up) to logical screen units. The bars lie outside the screen.
  Vec2 ToScreen(Vec2 pixel) const;
};

}  // namespace zestivo
