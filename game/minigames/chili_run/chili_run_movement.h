#pragma once

#include <functional>

#include "engine/core/math.h"
#include "game/minigames/chili_run/chili_run_input_controller.h"

namespace zestivo::chili_run {

/// Carries the runner down the track along -z, and slides its body sideways after the finger. The camera rig keeps to
/// the middle of the track, level with the runner.
class ChiliRunMovement final : public Component {
 public:
  static constexpr float kSmoothTime = 0.04f;
  static constexpr float kSpeedStep = 5;
  static constexpr float kFinishSlideSeconds = 0.2f;

  struct Settings {
    Ref<Node> movingObject;  ///< The body, which moves sideways in its parent's space.
    float leftClamp = -3;
    float rightClamp = 3;
    float controllerSensitivity = 0.1f;  ///< A drag across the whole screen moves the body 100 times this.
    Ref<Node> cameraTransform;
    float defaultForwardSpeed = 10;  ///< World units a second.
    Ref<ChiliRunInputController> input;
    Ref<Node> forwardObject;  ///< Travels down the track, carrying the body.
    Ref<Node> endMovementPosition;
  };

  explicit ChiliRunMovement(const Settings& settings) : _settings(settings) {}

  void InitializeMovement();
  void OnObjectDragged(float deltaX);
  void OnObjectSelected();
  /// Stops the run and slides the body to its end place, then calls `completed`. Only the first call counts.
  void StopMovement(std::function<void()> completed);
  /// Level 0 is the default speed; each level adds 5. Level 2 holds against a call for level 1.
  void SetSpeed(int level);

  bool IsRunning() const { return _isRunning; }
  bool IsMovementFinish() const { return _isMovementFinish; }
  float ForwardSpeed() const { return _forwardSpeed; }
  int SpeedLevel() const { return _currentSpeedLevel; }
  float TargetX() const { return _targetMovementPosition.x; }
  float LeftClamp() const { return _settings.leftClamp; }
  float RightClamp() const { return _settings.rightClamp; }
  float Sensitivity() const { return _settings.controllerSensitivity; }
  const Node& MovingObject() const { return *_settings.movingObject; }
  const Node& ForwardObject() const { return *_settings.forwardObject; }

 private:
  void OnUpdate() override;

  Settings _settings;
  bool _isRunning = false;
  bool _isMovementFinish = false;
  Vec3 _velocity = kZero;
  Vec3 _targetMovementPosition = kZero;
  Vec3 _initialPosition = kZero;
  Vec3 _finalPosition = kZero;
  int _currentSpeedLevel = 0;
  float _forwardSpeed = 0;
  float _cameraOffset = 0;
};

}  // namespace zestivo::chili_run
