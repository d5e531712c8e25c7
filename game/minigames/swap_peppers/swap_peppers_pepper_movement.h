#pragma once

#include "engine/animation/keyframes.h"
#include "engine/animation/particle_emitter.h"
#include "engine/render/camera.h"
#include "game/framework/input/player_input_base.h"
#include "game/minigames/swap_peppers/board.h"

namespace zestivo::swap_peppers {

class SwapPeppersGameplay;

/// A pepper that the finger lifts onto the drag plane and drops onto another, to trade slots with it.
class SwapPeppersPepperMovement final : public PlayerInputBase {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<SwapPeppersGameplay> gameplay;
    Ref<ParticleEmitter> particle;  ///< Played where it reappears. Not a child of the pepper, which shrinks away.
    Curve curve;                    ///< The easing of the refusal shake.
  };

  static constexpr float kSmoothDampTime = 0.05f;
  static constexpr float kPositionY = -2;  ///< The height of the drag plane.
  static constexpr float kShrinkSeconds = 0.2f;
  static constexpr float kGrowSeconds = 0.3f;

  explicit SwapPeppersPepperMovement(Settings settings) : _settings(std::move(settings)) {}

  /// Centres it in its slot, at rest.
  void InitializeMovement(Colors color);
  /// The refusal shake, which does not restart while it runs.
  void YouCanNotSelect();
  /// Shrinks away, moves into that slot, locks if the rope there is of its colour, and grows back.
  void Swap(Node& targetObject);
  void SpawnAgain();
  bool IsOnRightColor() const;
  /// Its slot.
  Node& GetParent() const { return *GetNode().Parent(); }

  /// Neither dragged nor swapped, nor a partner, any more.
  bool IsLocked() const { return OnRightPosition; }
  bool IsSwapping() const { return _nowSwapping; }
  bool IsBeingControlled() const { return _beingControlled; }
  Vec3 InitialPosition() const { return _initialPosition; }

  /// Locked on a rope of its colour.
  bool OnRightPosition = false;

  Signal<> Lifted;
  /// Let go: with the partner, or with itself when it glides home.
  Signal<SwapPeppersPepperMovement&> Dropped;
  Signal<> Refused;
  /// It has shrunk away and now sits in its new slot.
  Signal<> Moved;

 private:
  void OnObjectSelected(const PointerEvent& event) override;
  void OnObjectDragged(const PointerEvent& event) override;
  void OnObjectReleased(const PointerEvent& event) override;
  void OnUpdate() override;

  Vec3 PointOf(const PointerEvent& event) const;
  bool IsFree() const { return !_nowSwapping && !OnRightPosition; }

  Settings _settings;
  Vec3 _targetPosition{0};
  Vec3 _initialPosition{0};
  Vec3 _velocity{0};
  bool _beingControlled = false;
  Colors _color = Colors::Green;
  bool _notClickable = false;
  Ref<SwapPeppersPepperMovement> targetPepper;
  bool _nowSwapping = false;
};

}  // namespace zestivo::swap_peppers
