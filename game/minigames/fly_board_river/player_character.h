#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/spline.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_event.h"
#include "game/minigames/shared/lerp_follow.h"

namespace zestivo::fly_board_river {

/// The rider on the flyboard. Two followers carry it and the camera down the river at the ride's speed, and within
/// its rig the drag moves an invisible target up, down and sideways, which the visible rider chases with a lag.
class PlayerCharacter final : public Component {
 public:
  static constexpr float kStepPerPixel = 0.05f;
  static constexpr Vec2 kMin{-5, -3};
  static constexpr Vec2 kMax{5, 5};

  struct Settings {
    Ref<SplineFollower> splineFollower;
    Ref<SplineFollower> cameraSplineFollower;
    Ref<Node> characterModel;      ///< The target that the drag moves, in the rig.
    Ref<Node> realCharacterModel;  ///< What the player sees, beside the target.
    Ref<Animator> characterAnimator;
    float controlLerpSensitivity = 6;  ///< The gap to the target halves every 1/this second.
  };

  explicit PlayerCharacter(const Settings& settings);

  /// The ride's speed, in units of the river a second; set when the level is set up.
  float characterMoveSpeed = 0;

  /// Both followers go at `characterMoveSpeed`, and the finger steers.
  void Move();
  /// Both followers halt, and the finger steers no more.
  void Stop();
  void ControlCharacter(const PointerEvent& event);
  void ControlCharacterWithLerp();
  void IdleAnim();
  void FailAnim();
  /// Puts both followers near the end of the river.
  void ResetPosition();

  bool IsMoving() const { return _follow.IsMoving(); }
  /// Where the target stands in the rig.
  Vec3 TargetPosition() const { return _follow.TargetPosition(); }
  SplineFollower& Follower() const { return *_settings.splineFollower; }
  SplineFollower& CameraFollower() const { return *_settings.cameraSplineFollower; }
  Node& Model() const { return *_settings.realCharacterModel; }

  /// Every frame.
  Signal<> Updated;

 private:
  void OnUpdate() override { Updated.Raise(); }

  Settings _settings;
  LerpFollow _follow;
};

}  // namespace zestivo::fly_board_river
