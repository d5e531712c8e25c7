#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/roster.h"

namespace zestivo {

/// A layer of the screen that can be touched, such as a canvas. It joins `Live` while it is shown.
class HitLayer {
 public:
  static Roster<HitLayer>& Live();

  /// Its place in the stack of layers and cameras. The highest is asked first; among equals, a layer comes before a
  /// camera, and the one that joined last comes first.
  virtual int HitOrder() const = 0;
  /// The topmost thing that takes touches at that screen point, or nothing to let the touch through.
  virtual PointerHit HitAt(Vec2 point) const = 0;

 protected:
  ~HitLayer() = default;
};

/// What a touch at that screen point would hit: the first find among the hit layers and the colliders that the screen's
/// cameras see. A camera offers its nearest collider that has a handler; scenery without one lets touches through.
PointerHit HitTest(Vec2 point);

/// The node whose handlers get the touches that land on `hit`, or null.
Node* FindPointerReceiver(Node& hit);

/// The node's own enabled components that are a `PointerHandler`.
std::vector<Ref<Component>> LivePointerHandlers(const Node& node);

}  // namespace zestivo
