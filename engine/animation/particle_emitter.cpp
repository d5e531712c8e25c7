/*
 * Simulates an emitter's particles. In each frame `Advance` moves those that exist, lets
 * `RunCycle` emit new ones, has `Sweep` remove the dead, and reports the collisions last.
 * Positions and velocities are in the node's space when `localSpace` is set, else in the world's.
 * `_ribbons` runs parallel to `_particles` by index, so the two must be compacted together.
 */
#include "engine/animation/particle_emitter.h"

#include "engine/physics/physics.h"
#include "engine/scene/hook_guard.h"

namespace zestivo {
namespace {

/// Steps of this size cover the unit square evenly, so that even a few particles fan out and never bunch up.
constexpr Vec2 kEvenStride{0.7548777f, 0.5698403f};

}  // namespace

ParticleEmitter::ParticleEmitter(Settings settings) : Options(std::move(settings)) {}

// Starts the cycle over but leaves living particles alone.
void ParticleEmitter::Play() {
  _playing = true;
  _cycleTime = 0;
}

void ParticleEmitter::Clear() {
  _particles.clear();
  _ribbons.clear();
}

// Works without `Play`, and stops early once `maxParticles` is reached.
void ParticleEmitter::Emit(int count) {
  while (IsLive() && count > 0 && Spawn()) --count;
}

// An emitter takes its randomness when it first comes to life, so that those that are built ahead of time and never
// shown, as warm-ups build them, change no other's.
void ParticleEmitter::OnEnable() {
  if (!_hasRandom) {
    _random = EffectRunner::Get().NewStream();
    _sample = {_random.Unit(), _random.Unit()};
    _hasRandom = true;
  }
  VisualEffect::OnEnable();
  if (Options.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  VisualEffect::OnDisable();
  Stop();
  Clear();
  // Otherwise an emitter enabled again elsewhere would spread its first particles along the way
  // from the old place.
  _lastPosition.reset();
}

void ParticleEmitter::OnDeactivated() {
  if (Options.destroyWhenDone) GetNode().Destroy();
}

void ParticleEmitter::Advance() {
  const float step = Time::Delta(Options.timeline) * Options.simulationSpeed;
  if (step > 0) {
    // The old ones move first, as `EmitSteadily` already moves each new one by its own age.
    for (Particle& particle : _particles) Move(particle, step);
    if (_playing) RunCycle(step);
    Sweep(step);
  }
  // Kept up to date even when `step` is 0, so that a move made during a pause doesn't count as
  // travel afterwards.
  _lastPosition = GetNode().Position();
  if (Options.destroyWhenDone && _hasPlayed && !_playing && _particles.empty()) GetNode().Destroy();
  ReportHits();
}

void ParticleEmitter::RunCycle(float step) {
  _hasPlayed = true;
  const float from = std::exchange(_cycleTime, _cycleTime + step);
  EmitBursts(from, _cycleTime);
  // Without looping, emission ends with the duration: from 0.95 of 1 s, a step of 0.1 emits for
  // 0.05 s.
  EmitSteadily(Options.looping ? step : std::clamp(Options.duration - from, 0.0f, step));
  // A time equal to the duration goes on for one more step, as a burst at exactly that time has
  // not been emitted yet.
  if (_cycleTime <= Options.duration) return;

  _playing = Options.looping;
  _cycleTime = Options.duration > 0 ? std::fmod(_cycleTime, Options.duration) : 0;
  // The bursts in the part of the new loop that this step has already covered.
  if (_playing) EmitBursts(0, _cycleTime);
}

void ParticleEmitter::EmitBursts(float from, float to) {
  for (const ParticleBurst& burst : Options.bursts) {
    // The range leaves out its end, where the next one begins, so a burst on the border is emitted
    // once.
    if (_emitting && burst.time >= from && burst.time < to) Emit(burst.count);
  }
}

// Each is born at its own moment and place within the frame, so that a fast jet is a stream and not a row of clumps.
void ParticleEmitter::EmitSteadily(float seconds) {
  if (!_emitting || !(Options.rate > 0) || seconds <= 0) return;
  const Vec3 travel = _lastPosition && !Options.localSpace ? GetNode().Position() - *_lastPosition : kZero;
  // The fraction carries over. At a rate of 30, a step of 0.05 s adds 1.5: one particle is born
  // now and 0.5 stays owed.
  for (_owed += Options.rate * seconds; _owed >= 1; --_owed) {
    Particle* particle = Spawn();
    if (!particle) break;
    // In that example the particle is 0.5 / 30 s old, a third of the step, and so is set back by a
    // third of the travel.
    const float age = (_owed - 1) / Options.rate;
    particle->position -= travel * (age / seconds);
    Move(*particle, age);
  }
  // When the emitter is full, the whole particles still owed are dropped, so they don't burst out
  // as soon as there is room.
  _owed = std::fmod(_owed, 1.0f);
}

ParticleEmitter::Particle* ParticleEmitter::Spawn() {
  if (std::ssize(_particles) >= Options.maxParticles) return nullptr;
  // Room for the full number up front keeps the particles from being reallocated as they are
  // added.
  _particles.reserve(Options.maxParticles);
  _hasPlayed = true;

  const bool local = Options.localSpace;
  const Quat rotation = local ? kNoRotation : GetNode().Rotation();
  // A local particle gets 1 because the node's scale is applied when it is drawn.
  const float scale = local ? 1 : Options.scale.value_or(NodeScale());
  _sample = glm::fract(_sample + kEvenStride);
  const Ray start = Options.shape.Pick(_sample, _random);
  // Braced initializers run in order, so the sequence of random draws is fixed; a new draw in
  // between changes the values that follow.
  return &_particles.emplace_back(Particle{
      .position = (local ? kZero : GetNode().Position()) + rotation * start.origin * scale,
      .velocity = rotation * start.direction * (Options.speed.Pick(_random) * scale),
      .orientation = rotation,
      .color = Options.color.At(_random.Unit()),
      .size = Options.size.Pick(_random),
      .scale = scale,
      .angle = Options.angle.Pick(_random),
      .spin = Options.spin.Pick(_random),
      .age = 0,
      .lifetime = Options.lifetime.Pick(_random),
      .phase = _random.Range(0, kTau),
      .trailColor = Options.trailColors ? Options.trailColors->At(_random.Unit()) : kWhite,
  });
}

void ParticleEmitter::Move(Particle& particle, float step) {
  const Vec3 from = particle.position;
  const Vec3 before = particle.velocity;
  // Dividing by the drag can't reverse the motion, however long the step: a drag of 10 over 0.2 s
  // leaves a third of the speed.
  particle.velocity = (before + Options.gravity * (particle.scale * step)) / (1 + Options.drag * step);
  // The mean of the old and new velocity, which is exact for constant gravity without drag.
  particle.position += (before + particle.velocity) * (step / 2);
  if (Options.flutter != 0) {
    const float beat = particle.phase + particle.age * (4 + particle.phase / 2);
    // Flutter shifts the position alone, so it doesn't affect the velocity that facing and stretch
    // use.
    particle.position += Vec3(std::sin(beat), 0, std::cos(beat * 0.7f)) * (Options.flutter * particle.scale * step);
  }
  particle.angle += particle.spin * step;
  particle.age += step;
  if (Options.collisions) Collide(particle, from);
}

void ParticleEmitter::Collide(Particle& particle, Vec3 from) {
  const ParticleCollisions& rules = *Options.collisions;
  const Mat4 toWorld = ToWorld();
  // The 0 leaves out the translation, as this is a direction; the point below takes a 1.
  const Vec3 way(toWorld * Vec4(particle.position - from, 0));
  const float distance = glm::length(way);
  if (!(distance > 0)) return;

  const auto hit = Physics::Raycast({Vec3(toWorld * Vec4(from, 1)), way / distance},
                                    {.maxDistance = distance, .layers = rules.layers, .triggers = rules.triggers});
  if (!hit) return;
  _hits.push_back({hit->collider, hit->point});
  if (!rules.bounce) {
    // `Sweep` drops it later in the same `Advance`.
    particle.age = particle.lifetime;
    return;
  }
  const Vec3 normal = Options.localSpace ? glm::inverse(GetNode().Rotation()) * hit->normal : hit->normal;
  // Goes back to where the step began, in front of the surface. With a bounce of 0.5, a fall at 4
  // onto a level floor becomes a rise at 2.
  particle.position = from;
  particle.velocity = glm::reflect(particle.velocity, normal) * *rules.bounce;
}

/// Drops the dead, keeping the order so that overlapping sprites don't flicker, and moves the trails along.
void ParticleEmitter::Sweep(float step) {
  const bool trails = Options.trail.has_value();
  if (trails) _ribbons.reserve(_particles.capacity());
  // Gives the particles born in this step a ribbon, or drops all ribbons when trails are off.
  _ribbons.resize(trails ? _particles.size() : 0);

  size_t kept = 0;
  for (size_t i = 0; i < _particles.size(); ++i) {
    if (_particles[i].age >= _particles[i].lifetime) continue;
    if (trails) {
      _ribbons[i].Follow(_particles[i].position, step, Options.trail->seconds);
      // `kept` never exceeds `i`, so nothing unread is overwritten: if the second of three is
      // dead, the third moves into its slot.
      _ribbons[kept] = _ribbons[i];
    }
    _particles[kept++] = _particles[i];
  }
  _particles.resize(kept);
  if (trails) _ribbons.resize(kept);
}

// After the simulation, so that a listener may do anything to the emitter.
void ParticleEmitter::ReportHits() {
  for (const Hit& hit : _hits) {
    if (hit.collider) GuardedHook(*this, "Collided", [&] { Collided.Raise(*hit.collider, hit.point); });
  }
  _hits.clear();
}

}  // namespace zestivo
