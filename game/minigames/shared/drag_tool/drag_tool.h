#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/minigames/shared/drag_tool/drag_tool_input.h"

namespace zestivo {

/// What a template gives any drag tool.
struct DragToolRig {
  Ref<DragToolInput> inputManager;
  Ref<Node> targetPosWithoutLerp;
  Ref<Node> model;  ///< The visible tool, which follows the target.
  /// Sets how long the tool takes to follow: the lower, the tighter.
  float controlLerpSensitivity = 15;
  float stepSize = 0.01f;  ///< World units for each unit of the screen.
  /// The target's range: x bounds the first axis and y the second, whichever of the world's they are.
  Rect range{{-1, -1}, {1, 1}};
};

/// A tool that a finger drags about inside a box. It is idle until the first drag; from then on it eases after its
/// target and pulses while the finger is down. Each game's tool chooses the axes, the pulse and the tilt.
class DragTool : public Component {
 public:
  /// Ends the input. The tool goes on easing to its last target.
  virtual void Dispose();

  const DragToolRig& Rig() const { return _rig; }

 protected:
  struct Handling {
    Vec3 right;  ///< The way that a drag to the right moves the tool: the first axis, with its sign.
    Vec3 up;     ///< The same for a drag upwards: the second axis.
    bool inLocalSpace = false;
    std::optional<float> pulsePeriod;
  };

  DragTool(DragToolRig rig, Handling handling) : _rig(rig), _handling(handling) {}

  void OnStart() override;
  virtual void OnObjectSelected() { _discontinuousPlaying = true; }
  virtual void OnObjectRelease() { _discontinuousPlaying = false; }
  /// One pulse. Unless it is overridden, soft and heavy impacts take turns.
  virtual void DiscontinuousVibration();
  /// With how far the target is from the middle of the range, along the first and the second axis.
  virtual void Tilt(Vec2 /*offCenter*/) {}

 private:
  void OnUpdate() override;
  void Move(const PointerEvent& event);
  void MoveTargetWithLerp();
  void Pulse();

  Vec3 PlaceOf(const Node& node) const { return _handling.inLocalSpace ? node.LocalPosition() : node.Position(); }
  void Place(Node& node, Vec3 position) const;
  /// The coordinates that the range bounds.
  Vec2 OnAxes(Vec3 position) const;

  DragToolRig _rig;
  Handling _handling;
  Vec3 _charModelPos = kZero;
  Vec3 _vel = kZero;
  float _elapsed = 0;
  bool _firstTouch = true;
  bool _discontinuousPlaying = false;
  bool _vibrateSwitch = false;
};

}  // namespace zestivo
