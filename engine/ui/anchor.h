#pragma once

#include "engine/core/math.h"

namespace zestivo {

/// Where a widget holds on to its parent's rectangle, from (0, 0) at the bottom left to (1, 1). Along an axis where
/// `min` and `max` differ, the widget stretches with the parent.
struct Anchor {
  Vec2 min{0.5f, 0.5f};
  Vec2 max = min;

  static const Anchor kTopLeft, kTop, kTopRight, kLeft, kCenter, kRight, kBottomLeft, kBottom, kBottomRight;
  /// The whole parent, and strips as wide as the parent.
  static const Anchor kFill, kTopStrip, kMiddleStrip, kBottomStrip;
};

inline constexpr Anchor Anchor::kTopLeft{{0, 1}};
inline constexpr Anchor Anchor::kTop{{0.5f, 1}};
inline constexpr Anchor Anchor::kTopRight{{1, 1}};
inline constexpr Anchor Anchor::kLeft{{0, 0.5f}};
inline constexpr Anchor Anchor::kCenter{{0.5f, 0.5f}};
inline constexpr Anchor Anchor::kRight{{1, 0.5f}};
inline constexpr Anchor Anchor::kBottomLeft{{0, 0}};
inline constexpr Anchor Anchor::kBottom{{0.5f, 0}};
inline constexpr Anchor Anchor::kBottomRight{{1, 0}};
inline constexpr Anchor Anchor::kFill{{0, 0}, {1, 1}};
inline constexpr Anchor Anchor::kTopStrip{{0, 1}, {1, 1}};
inline constexpr Anchor Anchor::kMiddleStrip{{0, 0.5f}, {1, 0.5f}};
inline constexpr Anchor Anchor::kBottomStrip{{0, 0}, {1, 0}};

}  // namespace zestivo
