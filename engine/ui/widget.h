#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/node.h"
#include "engine/ui/anchor.h"

// The interface is made of ordinary nodes under a `Canvas`, drawn parents first and siblings in order. Tween or animate
// their local position, scale and z rotation like any other node's. Lengths are logical screen units, y up.
// A node without a `Widget` is a group: it moves, turns and scales its children, and passes its parent's rectangle on.
namespace zestivo {

/// How a new widget and its node start.
struct Placement {
  Anchor anchor;
  Vec2 position{0, 0};     ///< Of the pivot, from the anchor. This is the node's local position.
  Vec2 size{0, 0};         ///< Added to what a stretched anchor spans: negative leaves a margin.
  Vec2 pivot{0.5f, 0.5f};  ///< The point of the rectangle that is placed, and that it turns and scales about.
  float rotation = 0;      ///< Anticlockwise.
  float scale = 1;
  bool touchable = false;  ///< Stops touches. Buttons, sliders and touch surfaces see to this themselves.
  bool clips = false;      ///< Nothing below it is drawn or touched outside its rectangle.
  bool active = true;
};

/// Gives a node a rectangle.
class Widget final : public Component {
 public:
  using Settings = Placement;

  /// Takes only the rectangle. `AddWidget` and `MakeWidget` place the node as well.
  explicit Widget(const Settings& settings)
      : Anchors(settings.anchor),
        Size(settings.size),
        Pivot(settings.pivot),
        Touchable(settings.touchable),
        Clips(settings.clips) {}

  /// The node's local position.
  Vec2 Position() const { return GetNode().LocalPosition(); }
  void SetPosition(Vec2 position) { GetNode().SetLocalPosition(Vec3(position, 0)); }

  Anchor Anchors;
  Vec2 Size;
  Vec2 Pivot;
  bool Touchable;
  bool Clips;
};

/// A new child with a `Widget`.
Node& AddWidget(Node& parent, std::string name, const Placement& placement = {});
/// Gives a node that already exists its `Widget`, and places it.
Widget& MakeWidget(Node& node, const Placement& placement);

// Layout is worked out on demand, for active and inactive nodes alike. `Node::Position` knows nothing of anchors: use
// these to relate a node of the interface to the screen.

/// The node's rectangle around its own pivot, with stretching resolved and before any scaling.
Rect LocalRect(const Node& node);
/// The upright box around the node's rectangle on the screen.
Rect ScreenRect(const Node& node);
/// Where the node's pivot is on the screen.
Vec2 ScreenPosition(const Node& node);
/// The local position that would put the node's pivot on that screen point: the goal for a tween.
Vec3 LocalPositionFor(const Node& node, Vec2 screenPoint);
void SetScreenPosition(Node& node, Vec2 screenPoint);
/// Between the screen and the space of `LocalRect`. A node that is scaled to nothing gives (0, 0).
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint);

}  // namespace zestivo
