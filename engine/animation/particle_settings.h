#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ribbon.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace zestivo {

/// A number, or `{min, max}` to draw one from.
struct FloatRange {
  constexpr FloatRange(float value = 0) : min(value), max(value) {}
  constexpr FloatRange(float from, float to) : min(from), max(to) {}

  float Pick(RandomStream& random) const { return random.Range(min, max); }

  float min;
  float max;
};

/// A gradient of equal bands, to give each particle one of these colours and never a mix.
Gradient OneOf(std::initializer_list<Color> colors);

/// Where particles are born and which way they leave.
struct EmitterShape {
  /// Discs and rings lie across z. Spheres and rings send their particles outwards, the others along +z.
  enum class Kind { Disc, Box, Sphere, Ring };

  Kind kind = Kind::Disc;
  Vec3 extents = kZero;  ///< Radii, or half sizes.
  float spread = 0;      ///< The most that a particle strays from +z, or from a ring's plane, in degrees.

  static EmitterShape Cone(float spread, float radius = 0) { return {Kind::Disc, Vec3(radius), spread}; }
  static EmitterShape Box(Vec3 size, float spread = 0) { return {Kind::Box, size / 2.0f, spread}; }
  static EmitterShape Sphere(float radius = 0) { return {Kind::Sphere, Vec3(radius)}; }
  static EmitterShape Ring(float radius, float spread = 0) { return {Kind::Ring, Vec3(radius), spread}; }

  /// `sample`, in the unit square, chooses the direction.
  Ray Pick(Vec2 sample, RandomStream& random) const;
};

struct ParticleBurst {
  int count = 0;
  float time = 0;  ///< From the start of each cycle.
};

/// How a particle is turned. Its sprite, or the front of its mesh, lies in its own xy plane.
enum class ParticleFacing {
  Camera,    ///< Rolled by its angle.
  Velocity,  ///< Towards the camera, with +y along its motion.
  Emitter,   ///< As the emitter was at its birth, and rolled by its angle.
  Tumbling,  ///< Flipping over and over, about an axis of its own across the picture.
};

/// Another drawing of every particle on top of them all, so that overlapping sprites merge into one shape with a rim
/// and a core. The curves are over the particle's life; the size multiplies its own, and the colour its start colour.
struct ParticleCoat {
  Curve size = 1.0f;
  Gradient color = kWhite;
};

/// Particles are one unit across at size 1: a mesh if there is one, else a sprite.
struct ParticleLook {
  MeshPtr mesh;
  Material material;
  WorldBrush brush;
  ParticleFacing facing = ParticleFacing::Camera;
  float stretch = 0;  ///< Length gained for each unit of speed, as a share of the size.
  std::vector<ParticleCoat> coats;
};

/// Particles are points to the colliders that they meet; nothing is pushed.
struct ParticleCollisions {
  LayerMask layers = kAllLayers;
  bool triggers = false;
  std::optional<float> bounce;  ///< The share of the speed that a hit gives back. Without one, a hit ends the particle.
};

struct ParticleSettings {
  // When particles are born
  float rate = 0;  ///< Per second.
  std::vector<ParticleBurst> bursts;
  float duration = 1;  ///< Of one cycle.
  bool looping = true;
  bool playOnEnable = true;
  bool destroyWhenDone = false;  ///< Takes the node with it when the last particle is gone, or it is deactivated.
  int maxParticles = 200;

  // What each is born with
  EmitterShape shape;
  FloatRange lifetime = 1;
  FloatRange speed = 1;
  FloatRange size = 0.2f;
  FloatRange angle = 0;
  FloatRange spin = 0;      ///< Degrees a second.
  Gradient color = kWhite;  ///< Each particle takes the colour at a random place from 0 to 1.

  // Over its life, from 0 to 1
  Curve sizeOverLife = 1.0f;
  Gradient colorOverLife = kWhite;
  Vec3 gravity = kZero;  ///< Along the world's axes, or the node's in local space.
  float drag = 0;        ///< The speed falls to about a third in 1 / drag seconds.
  float flutter = 0;     ///< The speed of a wandering drift.

  ParticleLook look;
  std::optional<TrailStyle> trail;  ///< Behind each particle, tinted by it, and as wide as the style says.
  /// Tints each trail with the colour at a random place from 0 to 1, in place of its particle's start colour.
  std::optional<Gradient> trailColors;
  std::optional<ParticleCollisions> collisions;

  bool localSpace = false;     ///< Particles follow the node after their birth.
  std::optional<float> scale;  ///< Of all lengths in world space, in place of the node's own scale.
  float simulationSpeed = 1;
  Timeline timeline = Timeline::Game;
};

}  // namespace zestivo
