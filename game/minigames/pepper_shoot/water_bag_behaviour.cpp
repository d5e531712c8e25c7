/*
 * Moves a fired bag each frame and ends its flight at the first duck or backdrop it enters. Both
 * cases burst it, and a timer started by the first contact hides its node later.
 */
#include "game/minigames/pepper_shoot/water_bag_behaviour.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/pepper_shoot/duck_behaviour.h"
#include "game/minigames/pepper_shoot/layers.h"

namespace zestivo::pepper_shoot {

void WaterBagBehaviour::Fire(Vec3 direction) {
  // A reused bag may still have the timer of its last burst running, which would hide it in
  // mid-flight.
  _putAway.Cancel();
  if (_waterBagAnim) _waterBagAnim->SetTrigger("Fire");
  _fireDirection = direction;
  _isMoving = true;
}

void WaterBagBehaviour::Destroy() { GetNode().SetActive(false); }

void WaterBagBehaviour::OnUpdate() {
  if (!_isMoving) return;
  Node& node = GetNode();
  node.MoveBy(node.Rotation() * _fireDirection * kBagSpeed * Time::Delta());
}

void WaterBagBehaviour::OnTriggerEnter(Collider& other) {
  if (!_isMoving) return;
  if (!_putAway.HasActiveTween()) _putAway = Tween::After(*this, kLifeAfterContact, [this] { Destroy(); });
  const int layer = other.GetNode().Layer();
  if (layer == kBackdropLayer) {
    DuckMissed.Raise();
    Explode();
  } else if (layer == kDuckLayer) {
    VibrationManager::Vibrate(HapticKind::Success);
    if (auto* duck = other.GetNode().FindInParents<DuckBehaviour>()) duck->HitDuck();
    Explode();
  }
}

void WaterBagBehaviour::Explode() {
  if (_waterBagAnim) _waterBagAnim->SetTrigger("Explode");
  // Further contacts are now ignored, so one bag can't hit two ducks.
  _isMoving = false;
  Burst.Raise(GetNode().Position());
}

}  // namespace zestivo::pepper_shoot
