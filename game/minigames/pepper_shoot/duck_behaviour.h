#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/signal.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"

namespace zestivo::pepper_shoot {

/// A floating duck that swims along its own left axis until it is hit or leaves the stand.
class DuckBehaviour final : public Component {
 public:
  static constexpr float kSpeed = 4;
  static constexpr float kBonusSpeed = 7;
  /// A duck that swims past this world x has got away.
  static constexpr float kGoneX = -20;
  static constexpr float kSpeedWobble = 0.2f;

  struct Settings {
    bool isBonusDuck = false;
    /// By item index, all inactive. Each carries an `Animator` with the trigger "Die", whose clip ends in an event
    /// without a key, and an `AnimEventTriggerDetector`.
    std::vector<Ref<Node>> heads;
  };

  explicit DuckBehaviour(Settings settings) : _settings(std::move(settings)) {}

  void InitHead(int index);
  void SpawnDuck(Vec3 position);
  /// Once: later hits are ignored until it swims again.
  void HitDuck();
  void KillDuckWithAnimEvent();

  bool IsBonusDuck() const { return _settings.isBonusDuck; }
  bool IsMoving() const { return _isMoving; }
  bool IsHit() const { return _hit; }
  float Speed() const { return _speed; }
  /// The head that was chosen, or null before that.
  Node* Head() const { return _head.Get(); }

  /// Class-wide, with whether the duck was a bonus one.
  static inline Signal<bool> DuckDown;
  static inline Signal<> DuckMissed;
  /// This duck was hit.
  Signal<> Hit;

 private:
  void OnUpdate() override;

  Settings _settings;
  Ref<Node> _head;
  Ref<Animator> _duckAnimator;
  Ref<AnimEventTriggerDetector> _animEvent;
  float _speed = kSpeed;
  bool _isMoving = false;
  bool _hit = false;
};

}  // namespace zestivo::pepper_shoot
