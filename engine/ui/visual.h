#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace zestivo {

class Painter;

/// Something that a canvas draws in its node's rectangle while it is live.
class Visual : public Component {
 public:
  /// Called only for frames that are drawn, so it must not change the game.
  virtual void Draw(Painter& painter, const Rect& rect) const = 0;
};

}  // namespace zestivo
