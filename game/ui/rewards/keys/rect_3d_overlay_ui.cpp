/*
 * Places world elements by anchor, pivot, offset and size inside the overlay viewport's rectangle.
 */
#include "game/ui/rewards/keys/rect_3d_overlay_ui.h"

#include "game/ui/rewards/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace zestivo {

void Rect3DOverlayUIElement::UpdatePositionInWorldRect(Vec3 topLeftCorner, Vec3 bottomRightCorner) {
  const Vec2 anchored{Lerp(topLeftCorner.x, bottomRightCorner.x, Clamp01(Anchor.x)),
                      Lerp(bottomRightCorner.y, topLeftCorner.y, Clamp01(Anchor.y))};
  // The node is placed by its centre: with pivot (0, 1) and size (2, 1) that lies (1, -0.5) from
  // the anchored point, before the offset.
  const Vec2 center = anchored + RectTransform.offset + RectTransform.size * (HalfVector - Pivot);
  // Keeps the element's own depth.
  GetNode().SetPosition(Vec3(center, GetNode().Position().z));
}

void Rect3DOverlayUI::UpdateRectTransforms() {
  using Viewport = Floating3DItemOverlayUIsHandler;
  for (Rect3DOverlayUIElement* element : GetNode().FindAllInTree<Rect3DOverlayUIElement>()) {
    element->UpdatePositionInWorldRect(Viewport::ViewportTopLeft, Viewport::ViewportBottomRight);
  }
}

}  // namespace zestivo
