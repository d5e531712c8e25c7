/*
 * Turns a resting seed into a falling one and reports it to the level.
 */
#include "game/minigames/collect_seeds/collect_seeds_seed_behaviour.h"

#include "engine/core/random.h"
#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::collect_seeds {

void CollectSeeds_SeedBehaviour::AddForce() {
  // Set first, so that further contacts with the knife skip this seed.
  IsCollected = true;
  VibrationManager::Vibrate(HapticKind::LightImpact);
  _rigidbody->Options.useGravity = true;
  _rigidbody->Options.kinematic = false;
  RandomStream& random = Random();
  // Sideways goes either way, but y and z are never positive: down, and out of the face towards
  // -z.
  const Vec3 force(random.Range(-_forceOffsetX, _forceOffsetX), random.Range(-_forceOffsetY, 0),
                   random.Range(-_forceOffsetZ, 0));
  const Vec3 torque(random.Range(-_torqueOffset, _torqueOffset), random.Range(-_torqueOffset, 0),
                    random.Range(-_torqueOffset, 0));
  _rigidbody->AddForce(force);
  _rigidbody->AddTorque(torque);
  OnCollected.Raise();
}

}  // namespace zestivo::collect_seeds
