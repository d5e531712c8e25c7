#pragma once

#include "engine/animation/animator.h"
#include "engine/core/signal.h"
#include "engine/physics/contact_listener.h"
#include "game/framework/utilities/tween_wrapper.h"

namespace zestivo::pepper_shoot {

/// A bag of water from the cannon's pool. It flies straight until it bursts on a duck or on the backdrop. Its node
/// must not be turned: it flies in its own space.
class WaterBagBehaviour final : public Component, public ContactListener {
 public:
  static constexpr float kBagSpeed = 30;
  /// After its first contact in flight, the bag is put away.
  static constexpr float kLifeAfterContact = 3;

  struct Settings {
    Ref<Animator> waterBagAnim;  ///< With the triggers "Fire" and "Explode".
  };

  explicit WaterBagBehaviour(Settings settings) : _waterBagAnim(settings.waterBagAnim) {}

  void Fire(Vec3 direction);
  /// Puts the bag away.
  void Destroy();

  bool IsMoving() const { return _isMoving; }
  Vec3 Direction() const { return _fireDirection; }

  /// Class-wide: a bag burst on the backdrop.
  static inline Signal<> DuckMissed;
  /// Where it burst.
  Signal<Vec3> Burst;

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void Explode();

  Ref<Animator> _waterBagAnim;
  TweenWrapper _putAway;
  Vec3 _fireDirection = kForward;
  bool _isMoving = false;
};

}  // namespace zestivo::pepper_shoot
