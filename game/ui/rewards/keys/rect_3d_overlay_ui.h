#pragma once

#include "engine/scene/node.h"
#include "game/ui/framework/base_ui.h"

namespace zestivo {

/// A thing in the world that is laid out like a widget, inside the overlay camera's rectangle.
class Rect3DOverlayUIElement : public Component {
 public:
  static constexpr Vec2 HalfVector{0.5f, 0.5f};

  /// In world units.
  struct Extent {
    Vec2 offset{0, 0};
    Vec2 size{1, 1};
  };

  void UpdatePositionInWorldRect(Vec3 topLeftCorner, Vec3 bottomRightCorner);

  Extent RectTransform;
  Vec2 Anchor = HalfVector;  ///< In the rectangle, from (0, 0) at the bottom left to (1, 1).
  Vec2 Pivot = HalfVector;   ///< The point of the element that lies there.
};

/// Lays out the elements below it at every opening, and again whenever the screen changes its shape, so that they keep
/// to their corner of it.
class Rect3DOverlayUI : public OverlayUI {
 public:
  virtual void UpdateRectTransforms();

 protected:
  using OverlayUI::OverlayUI;

  void OnCreate() override { Updated.Connect(this, &Rect3DOverlayUI::UpdateRectTransforms); }
  void OnBeforeOpen(const Value&) override { UpdateRectTransforms(); }
};

}  // namespace zestivo
