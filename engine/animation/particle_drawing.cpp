/*
 * Turns an emitter's particles into quads or mesh instances for one camera. `Draw` sets up a
 * painter that maps the simulation space to the world, then adds the trails, the particles and
 * finally each coat over the whole set. Particles simulated in local space take the node's
 * rotation and scale here, while those in world space were given both at birth.
 */
#include "engine/animation/particle_emitter.h"

namespace zestivo {
namespace {

using Particle = ParticleEmitter::Particle;

constexpr float kTumbleTilt = 15;

/// Draws the particles of one emitter for one camera.
struct ParticlePainter {
  FrameGeometry& geometry;
  const ParticleSettings& options;
  Mat4 toWorld;
  Quat spaceRotation;
  float spaceScale;

  Quat Facing(const Particle& particle) const {
    switch (options.look.facing) {
      case ParticleFacing::Camera:
        return geometry.EyeRotation() * AngleAxis(particle.angle, kForward);
      case ParticleFacing::Velocity: {
        // Brings the velocity into the camera's axes, where x and y alone set the turn: (0, 1)
        // gives 0 degrees and (1, 0) gives -90. The particle's own angle plays no part.
        const Vec3 seen = glm::inverse(geometry.EyeRotation()) * (spaceRotation * particle.velocity);
        return geometry.EyeRotation() * AngleAxis(Degrees(std::atan2(-seen.x, seen.y)), kForward);
      }
      case ParticleFacing::Emitter:
        // One of the first two rotations is the identity: a world-space particle keeps the
        // rotation of its birth, a local one turns with the node.
        return spaceRotation * particle.orientation * AngleAxis(particle.angle, kForward);
      case ParticleFacing::Tumbling:
        // The phase is fixed at birth, so each particle tumbles about its own axis.
        return geometry.EyeRotation() * AngleAxis(Degrees(particle.phase), kForward) * AngleAxis(kTumbleTilt, kUp) *
               AngleAxis(particle.angle, kRight);
    }
    return kNoRotation;
  }

  void Paint(const Particle& particle, float size, Color color) const {
    size *= particle.size * particle.scale * spaceScale;
    if (!(size > 0) || color.a <= 0) return;

    const ParticleLook& look = options.look;
    // The velocity was multiplied by the scale at birth. Dividing it out keeps the proportions of
    // a scaled effect: a speed of 4 before scaling and a stretch of 0.25 give a length of 2. A
    // scale of 0 has already returned above.
    const float length = 1 + look.stretch * glm::length(particle.velocity) / particle.scale;
    const Mat4 matrix =
        ComposeMatrix(Vec3(toWorld * Vec4(particle.position, 1)), Facing(particle), Vec3(size, size * length, size));
    if (look.mesh) return geometry.AddInstance(*look.mesh, look.material, matrix, color);

    Quad quad = MakeQuad({Vec2(-0.5f), Vec2(0.5f)}, kWholeTexture, {.color = color});
    for (DrawVertex& corner : quad) corner.position = Vec3(matrix * Vec4(corner.position, 1));
    geometry.AddQuad(look.brush, quad);
  }
};

// The share of life that is over: an age of 0.5 in a lifetime of 2 gives 0.25.
float LifeOf(const Particle& particle) { return InverseLerp(0, particle.lifetime, particle.age); }

}  // namespace

void ParticleEmitter::Draw(FrameGeometry& geometry) {
  if (_particles.empty()) return;
  const bool local = Options.localSpace;
  const ParticlePainter painter{geometry, Options, ToWorld(), local ? GetNode().Rotation() : kNoRotation,
                                local ? NodeScale() : 1};
  const auto colorOf = [&](const Particle& particle) {
    return particle.color * Options.colorOverLife.At(LifeOf(particle));
  };

  // Ribbons match particles by index. A particle emitted since the last `Sweep` has no ribbon yet,
  // hence the bound.
  for (size_t i = 0; Options.trail && i < _ribbons.size(); ++i) {
    const Particle& particle = _particles[i];
    const Color tint =
        Options.trailColors ? particle.trailColor * Options.colorOverLife.At(LifeOf(particle)) : colorOf(particle);
    _ribbons[i].Draw(geometry, *Options.trail, painter.toWorld, particle.scale * painter.spaceScale, tint);
  }
  for (const Particle& particle : _particles) {
    painter.Paint(particle, Options.sizeOverLife.At(LifeOf(particle)), colorOf(particle));
  }
  for (const ParticleCoat& coat : Options.look.coats) {
    for (const Particle& particle : _particles) {
      const float life = LifeOf(particle);
      // A coat's size multiplies the size over life, but its color takes the place of the color
      // over life.
      painter.Paint(particle, Options.sizeOverLife.At(life) * coat.size.At(life), particle.color * coat.color.At(life));
    }
  }
}

}  // namespace zestivo
