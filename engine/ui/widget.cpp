/*
 * Places interface nodes and converts points between a node's space and the screen. Making a
 * widget writes position, rotation and scale to the node and leaves the rectangle to the
 * component. The queries work from a `UiFrame` built at each call, so no layout is kept here.
 */
#include "engine/ui/widget.h"

#include "engine/ui/ui_frame.h"

namespace zestivo {

Node& AddWidget(Node& parent, std::string name, const Placement& placement) {
  Node& node = parent.AddChild(std::move(name), {.active = placement.active});
  MakeWidget(node, placement);
  return node;
}

Widget& MakeWidget(Node& node, const Placement& placement) {
  node.SetLocalPosition(Vec3(placement.position, 0));
  node.SetLocalEuler({0, 0, placement.rotation});
  node.SetLocalScale(placement.scale);
  if (!placement.active) node.SetActive(false);
  return node.Add<Widget>(Placement(placement));
}

Rect LocalRect(const Node& node) { return UiFrame::Of(node).rect; }

Rect ScreenRect(const Node& node) {
  const UiFrame frame = UiFrame::Of(node);
  return frame.ToScreen(frame.rect);
}

Vec2 ScreenPosition(const Node& node) { return UiFrame::Of(node).origin; }

// Measures target and pivot in the space around the node, so the anchor's offset cancels out: from
// (10, 0) to (25, 5) shifts by (15, 5). Without an inverse the position stays.
Vec3 LocalPositionFor(const Node& node, Vec2 screenPoint) {
  const UiFrame around = UiFrame::Around(node);
  const std::optional<Vec2> now = around.ToLocal(around.Enter(node).origin);
  return node.LocalPosition() + (now ? Vec3(*around.ToLocal(screenPoint) - *now, 0) : kZero);
}

void SetScreenPosition(Node& node, Vec2 screenPoint) { node.SetLocalPosition(LocalPositionFor(node, screenPoint)); }

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  return UiFrame::Of(node).ToLocal(screenPoint).value_or(Vec2(0));
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) { return UiFrame::Of(node).ToScreen(localPoint); }

}  // namespace zestivo
