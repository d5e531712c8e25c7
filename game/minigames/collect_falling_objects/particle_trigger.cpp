/*
 * Listens to the emitter on its own node, records where its particles collide, and reports those
 * that struck an enabled target.
 */
#include "game/minigames/collect_falling_objects/particle_trigger.h"

#include "engine/core/time.h"

namespace zestivo::collect_falling_objects {

void ParticleTrigger::OnEnable() {
  _part = GetNode().Get<ParticleEmitter>();
  _collisionEvents.clear();
  _part->Collided.Connect(this, &ParticleTrigger::OnCollided);
}

void ParticleTrigger::OnDisable() {
  if (_part) _part->Collided.Disconnect(this, &ParticleTrigger::OnCollided);
}

void ParticleTrigger::OnCollided(Collider& collider, Vec3 point) {
  // The first collision of a new frame drops the older ones. Recording comes before `Hit`, so a
  // listener finds its own collision last.
  if (std::exchange(_reportFrame, Time::FrameCount()) != Time::FrameCount()) _collisionEvents.clear();
  _collisionEvents.push_back({&collider, point});
  const auto* target = collider.GetNode().Find<ParticleTriggerTarget>();
  if (target && target->IsEnabled()) Hit.Raise();
}

}  // namespace zestivo::collect_falling_objects
