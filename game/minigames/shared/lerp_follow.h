#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace zestivo {

/// A character that follows the finger with a lag: a drag moves an invisible target at once, and each frame the visible
/// model covers a share of the gap to it that halves the gap every 1/`sharpness` second, whatever the frame rate.
class LerpFollow {
 public:
  struct Settings {
    /// Local units that one pixel of drag moves the target; a 0 leaves that axis alone.
    Vec2 stepPerPixel{0.03f, 0};
    Vec2 min{-4, 0};
    Vec2 max{4, 0};
    float sharpness = 15;
  };

  /// The target's local position starts at `start`; its z stays there.
  LerpFollow(Node& target, Node& model, Settings settings, Vec3 start = kZero)
      : _target(target), _model(model), _settings(settings), _targetPosition(start) {}

  bool IsMoving() const { return _moving; }
  /// Until started, and once stopped, drags and frames move nothing.
  void Start() { _moving = true; }
  void Stop() { _moving = false; }

  void Drag(Vec2 pixelDelta);
  void Follow(float seconds);

  Vec3 TargetPosition() const { return _targetPosition; }

 private:
  Ref<Node> _target;
  Ref<Node> _model;
  Settings _settings;
  Vec3 _targetPosition;
  bool _moving = false;
};

}  // namespace zestivo
