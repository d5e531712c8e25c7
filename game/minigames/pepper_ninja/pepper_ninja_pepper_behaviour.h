#pragma once

#include "engine/animation/animator.h"
#include "engine/core/signal.h"

namespace zestivo::pepper_ninja {

class PepperNinjaLevelManager;

/// A pepper that its animator carries through the air. Its node has a collider tagged with its colour, and a mesh.
/// It leaves play when its node is deactivated, by a cut or by the end of its flight.
class PepperNinjaPepperBehaviour final : public Component {
 public:
  static constexpr const char* kPlay = "Play";
  static constexpr const char* kSpeed = "Speed";
  /// From leaving play to the next pepper.
  static constexpr float kNextPepperDelay = 1.5f;

  struct Settings {
    Ref<Animator> animator;
  };

  explicit PepperNinjaPepperBehaviour(const Settings& settings) : _animator(settings.animator) {}

  void ActivatePepper();

  // For the flight's events
  void SlowDown();
  void SpeedUp();
  void Reverse();
  void Straight();
  void HandleAnimActivation(bool enabled) { _animator->SetEnabled(enabled); }

  Animator& FlightAnimator() const { return *_animator; }

  bool AlreadyCut = false;
  Ref<PepperNinjaLevelManager> NinjaLevelManager;
  Signal<> OnDisabled;

 private:
  void OnDeactivated() override;

  Ref<Animator> _animator;
  bool _reverse = false;
};

}  // namespace zestivo::pepper_ninja
