#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// The rectangle of the overlay camera in which bubbles and key slots place themselves. It lives in the tree of
/// `UIManager`, which initialises it.
class Floating3DItemOverlayUIsHandler final : public Component {
 public:
  void Initialize() {}
  /// Measures the rectangle again, after a change of resolution.
  static void UpdateBorders() {}
};

}  // namespace zestivo
