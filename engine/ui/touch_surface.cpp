/*
 * Turns touches on or off at the node's widget, doing nothing where there is none, and builds
 * surfaces, adding any canvas before the surface itself.
 */
#include "engine/ui/touch_surface.h"

#include "engine/ui/canvas.h"

namespace zestivo {

void TouchSurface::SetTouchable(bool touchable) {
  if (Widget* widget = GetNode().Find<Widget>()) widget->Touchable = touchable;
}

TouchSurface& AddTouchSurface(Node& parent, std::string name, const Placement& placement) {
  Node& node = AddWidget(parent, std::move(name), placement);
  if (!parent.FindInParents<Canvas>()) node.Add<Canvas>({.order = TouchSurface::kOrder});
  return node.Add<TouchSurface>();
}

}  // namespace zestivo
