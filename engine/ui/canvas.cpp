/*
 * Draws the widgets below a canvas and finds the topmost touchable one under a point. Both walks
 * hand a `UiFrame` down from parent to child and leave out child canvases that have an order of
 * their own. Drawing takes a node before its children; the hit test goes the opposite way, so what
 * is drawn last is touched first.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/hook_guard.h"
#include "engine/ui/painter.h"
#include "engine/ui/visual.h"

namespace zestivo {
namespace {

/// Whether a child is drawn and touched as a part of the canvas above it.
bool SharesLayer(const Node& child) {
  if (!child.IsActive()) return false;
  const Canvas* canvas = child.Find<Canvas>();
  // This asks whether an order is set, not what it is: a canvas with order 0 is still a layer of
  // its own.
  return !canvas || !canvas->SortingOrder;
}

void DrawTree(const Node& node, const UiFrame& frame, DrawList& list) {
  // Opacities multiply on the way down, so nothing below a fully faded node could show.
  // `TopmostAt` doesn't look at opacity, and a faded widget still takes touches.
  if (!frame.shown || frame.opacity <= 0) return;
  Painter painter(list, frame);
  for (int i = 0; i < node.ComponentCount(); ++i) {
    const auto* visual = dynamic_cast<const Visual*>(&node.ComponentAt(i));
    if (visual && visual->IsLive()) GuardedHook(*visual, "Draw", [&] { visual->Draw(painter, frame.rect); });
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (SharesLayer(child)) DrawTree(child, frame.Enter(child), list);
  }
}

Node* TopmostAt(Vec2 point, Node& node, const UiFrame& frame) {
  if (!frame.shown || !frame.blocksTouches) return nullptr;
  for (int i = node.ChildCount(); i-- > 0;) {
    Node& child = node.Child(i);
    if (Node* hit = SharesLayer(child) ? TopmostAt(point, child, frame.Enter(child)) : nullptr) return hit;
  }
  const Widget* widget = node.Find<Widget>();
  // Null sends the search on to the siblings behind, so a widget that isn't touchable lets the
  // point through.
  return widget && widget->Touchable && frame.Covers(point) ? &node : nullptr;
}

}  // namespace

void Canvas::OnEnable() {
  ScreenLayer::Live().Add(*this);
  HitLayer::Live().Add(*this);
}

void Canvas::OnDisable() {
  ScreenLayer::Live().Remove(*this);
  HitLayer::Live().Remove(*this);
}

void Canvas::Draw(DrawList& list) {
  // Nested canvases are registered too. Without this test, one without an order would be drawn
  // twice: by the canvas above it and by itself.
  if (IsOwnLayer()) DrawTree(GetNode(), UiFrame::Of(GetNode()), list);
}

PointerHit Canvas::HitAt(Vec2 point) const {
  return {.node = IsOwnLayer() ? TopmostAt(point, GetNode(), UiFrame::Of(GetNode())) : nullptr};
}

bool Canvas::IsOwnLayer() const {
  const Node* parent = GetNode().Parent();
  return SortingOrder || !parent || !parent->FindInParents<Canvas>();
}

Node& AddCanvas(Node& parent, std::string name, std::optional<int> order) {
  Node& node = AddWidget(parent, std::move(name), {.anchor = Anchor::kFill});
  node.Add<Canvas>({.order = order});
  return node;
}

}  // namespace zestivo
