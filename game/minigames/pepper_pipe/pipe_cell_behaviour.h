#pragma once

#include "engine/core/signal.h"
#include "game/framework/input/player_input_base.h"
#include "game/minigames/pepper_pipe/pipe_angles.h"

namespace zestivo::pepper_pipe {

/// One tile of the pipe wall. A tap turns it a quarter turn about z while it is out of place; in place, it only
/// wiggles. Its node carries its own collider, and its angle in the template is the angle at which it sits right.
class PipeCellBehaviour final : public PlayerInputBase {
 public:
  struct Settings {
    Ref<Node> darkPipe;   ///< The look of the cell in its right place.
    Ref<Node> lightPipe;  ///< The look of the cell out of place.
    int modularValue = 360;
  };

  explicit PipeCellBehaviour(Settings settings) : _settings(settings) {}

  void Initialize();
  void SetPipe(bool isLocked);
  void CheckTheAngle();
  void SetShuffledEuler();
  void TurnCell();

  int ModularValue() const { return _settings.modularValue; }
  /// No turn or wiggle is running.
  bool IsIdle() const { return _tapOk; }

  bool IsShuffled = false;
  bool IsAngleCorrect = false;
  int CurrentEulerZ = 0;
  int TargetEulerZ = 0;

  /// A quarter turn began.
  Signal<> Turning;
  /// A tap that found the cell in place.
  Signal<> Wiggling;

 private:
  static constexpr float kWiggleDegrees = 10;
  static constexpr float kWiggleSeconds = 0.25f;

  void InitOnActivate() override { MultiTouchSupport = false; }
  void OnObjectSelected(const PointerEvent&) override {
    if (_tapOk) TurnCell();
  }
  void FinishTurn();

  Settings _settings;
  Vec3 _targetEuler{0};
  bool _tapOk = true;
  float _rotateTime = 0.25f;
};

}  // namespace zestivo::pepper_pipe
