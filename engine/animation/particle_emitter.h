#pragma once

#include <vector>

#include "engine/animation/particle_settings.h"
#include "engine/animation/visual_effect.h"
#include "engine/core/signal.h"

namespace zestivo {

class Collider;

/// Sends particles along its node's +z. They are simulated whether or not they are drawn, and vanish when it is
/// disabled.
///
///     node.Add<ParticleEmitter>({.rate = 30, .shape = EmitterShape::Cone(15), .speed = {2, 3}, .color = kRed});
class ParticleEmitter final : public VisualEffect {
 public:
  using Settings = ParticleSettings;

  struct Particle {
    Vec3 position;  ///< In the world, or in the node's space if the emitter works there.
    Vec3 velocity;
    Quat orientation;
    Color color;
    float size;
    float scale;
    float angle;
    float spin;
    float age;
    float lifetime;
    float phase;
    Color trailColor;  ///< Its own tint, if the trails have colours of their own.
  };

  explicit ParticleEmitter(Settings settings);

  /// Starts a new cycle; the particles that are out carry on.
  void Play();
  /// Ends the cycle; the particles that are out live out their lives.
  void Stop() { _playing = false; }
  void Clear();
  /// At once, playing or not. Does nothing while the emitter is not live.
  void Emit(int count);
  /// Holds back the rate and the bursts without touching the cycle.
  void SetEmitting(bool emitting) { _emitting = emitting; }

  bool IsEmitting() const { return _emitting; }
  bool IsPlaying() const { return _playing; }
  const std::vector<Particle>& Particles() const { return _particles; }
  /// From `Play` to the end of the longest life that one cycle can begin.
  float TotalSeconds() const { return Options.duration + Options.lifetime.max; }

  /// May be changed at any time, except for `localSpace` while particles are out.
  Settings Options;
  /// Once for each particle that meets a collider, with the point in the world. Needs `Options.collisions`.
  Signal<Collider&, Vec3> Collided;

 private:
  struct Hit {
    Ref<Collider> collider;
    Vec3 point;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnDeactivated() override;
  void Advance() override;
  void Draw(FrameGeometry& geometry) override;

  void RunCycle(float step);
  void EmitBursts(float from, float to);
  void EmitSteadily(float seconds);
  /// Null when there is no room.
  Particle* Spawn();
  void Move(Particle& particle, float step);
  void Collide(Particle& particle, Vec3 from);
  void Sweep(float step);
  void ReportHits();
  Mat4 ToWorld() const { return Options.localSpace ? GetNode().WorldMatrix() : Mat4(1); }

  RandomStream _random;
  bool _hasRandom = false;
  Vec2 _sample{0};
  std::vector<Particle> _particles;
  std::vector<Ribbon> _ribbons;  ///< One for each particle, if they leave trails.
  std::vector<Hit> _hits;
  std::optional<Vec3> _lastPosition;
  float _cycleTime = 0;
  float _owed = 0;
  bool _playing = false;
  bool _emitting = true;
  bool _hasPlayed = false;
};

}  // namespace zestivo
