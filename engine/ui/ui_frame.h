#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace zestivo {

class Node;

/// Where a node of the interface lies on the screen, and what it inherits from the nodes above it.
struct UiFrame {
  Vec2 origin;
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Rect rect;                 ///< In local units.
  std::optional<Rect> clip;  ///< On the screen.
  float opacity = 1;
  bool blocksTouches = true;
  bool shown = true;  ///< False on and below a disabled canvas.

  /// The whole screen, with the origin in its middle.
  static UiFrame OfScreen();
  static UiFrame Of(const Node& node);
  /// The frame that the node is laid out in: its parent's, or the screen's for an outermost canvas.
  static UiFrame Around(const Node& node);

  UiFrame Enter(const Node& child) const;

  Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
  Rect ToScreen(const Rect& local) const;
  /// Nothing when the frame is squashed flat.
  std::optional<Vec2> ToLocal(Vec2 screen) const;
  /// Whether the point is inside both the rectangle and the clip.
  bool Covers(Vec2 screen) const;
};

}  // namespace zestivo
