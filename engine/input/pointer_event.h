#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace zestivo {

/// What lies under a point of the screen. Tests false when nothing does.
struct PointerHit {
  Ref<Node> node;
  Ref<Camera> camera;  ///< Empty for a canvas that lies flat on the screen.
  Vec3 point = kZero;  ///< In the world, when there is a camera.

  explicit operator bool() const { return static_cast<bool>(node); }
};

/// One finger's state. Positions are in the logical screen's units, y up.
struct PointerEvent {
  int id = 0;  ///< Never negative. The mouse is finger 0.
  Vec2 position{0};
  Vec2 delta{0};  ///< The movement since the finger's previous event.
  Vec2 pressPosition{0};
  PointerHit hit;       ///< Under the finger now.
  PointerHit pressHit;  ///< Under the finger when it went down.
};

}  // namespace zestivo
