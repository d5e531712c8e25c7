/*
 * Describes four continuous effects as tables of particle settings and passes each to AddStream,
 * which fits the table to the caller's options and puts the emitter on a new child node. The
 * tables hold the values for a reach of 1. Position, rotation and scale act through the child
 * node, while reach and timeline change the settings themselves, so they must be applied before
 * the emitter takes those over.
 */
#include "game/art/effects/streams.h"

#include "game/art/effects/particle_looks.h"
#include "game/art/palette.h"

namespace zestivo::art {
namespace {

ParticleEmitter& AddStream(Node& node, const char* name, const StreamOptions& options, ParticleSettings settings) {
  // Lifetimes stay as they are, so faster particles get further: at a reach of 2 the flame's 4.2
  // to 5.6 becomes 8.4 to 11.2.
  settings.speed = {settings.speed.min * options.reach, settings.speed.max * options.reach};
  // A longer stream gets more particles, so that it doesn't thin out: the flame's 55 becomes 110
  // at a reach of 2. A reach below 1 leaves the rate alone.
  settings.rate *= std::max(options.reach, 1.0f);
  settings.timeline = options.timeline;

  Node& child =
      node.AddChild(name, {.position = options.position, .euler = options.euler, .scale = Vec3(options.scale)});
  auto& emitter = child.Add<ParticleEmitter>(std::move(settings));
  // With `on` false the emitter still exists, and the caller can start it later through the
  // returned reference.
  emitter.SetEmitting(options.on);
  return emitter;
}

}  // namespace

ParticleEmitter& AddFlame(Node& node, const StreamOptions& options) {
  ParticleLook look = FlameLook();
  // Three coats over the red base, each smaller than the one before. The inner ones vanish first,
  // at 0.45, 0.72 and 0.95 of the particle's life, so the flame is pale at its root and red at its
  // tips.
  look.coats = {
      {.size = {{0, 0.84f}, {0.55f, 0.78f}, {0.95f, 0, Ease::InQuad}}, .color = kOrange},
      {.size = {{0, 0.66f}, {0.35f, 0.58f}, {0.72f, 0, Ease::InQuad}}, .color = Color::Hex(0xFFD21F)},
      {.size = {{0, 0.48f}, {0.45f, 0, Ease::InQuad}}, .color = Color::Hex(0xFFF9D6)},
  };
  return AddStream(node, "Flame", options,
                   {.rate = 55,
                    .shape = EmitterShape::Cone(9, 0.04f),
                    .lifetime = {0.36f, 0.54f},
                    .speed = {4.2f, 5.6f},
                    .size = {0.55f, 0.9f},
                    .sizeOverLife = {{0, 0.25f}, {0.45f, 1, Ease::OutSine}, {1, 0, Ease::InSine}},
                    .colorOverLife = Color::Hex(0xF5401F),
                    .gravity = kUp * 3.0f,
                    .drag = 1.2f,
                    .flutter = 0.25f,
                    .look = look});
}

ParticleEmitter& AddSteam(Node& node, const StreamOptions& options) {
  // Drag uses up the push along +z while the upward gravity keeps working, which bends the stream.
  // The starting angle stays within 25 degrees either way, so the shaded underside of each cloud
  // begins roughly at the bottom.
  return AddStream(node, "Steam", options,
                   {.rate = 11,
                    .shape = EmitterShape::Cone(12, 0.06f),
                    .lifetime = {0.9f, 1.3f},
                    .speed = {1.9f, 2.7f},
                    .size = {0.5f, 0.8f},
                    .angle = {-25, 25},
                    .spin = {-25, 25},
                    .sizeOverLife = {{0, 0.15f}, {0.6f, 1, Ease::OutSine}, {1, 0.3f, Ease::InQuad}},
                    .colorOverLife = {{0.55f, kWhite.WithAlpha(0.92f)}, {1, kClear}},
                    .gravity = kUp * 2.0f,
                    .drag = 1.8f,
                    .flutter = 0.25f,
                    .look = CloudLook()});
}

ParticleEmitter& AddSparkles(Node& node, const StreamOptions& options) {
  // The sphere takes the reach here because AddStream scales only speed and rate, and these
  // particles hardly move. A reach of 2 spreads the stars over a radius of 1.5.
  return AddStream(node, "Sparkles", options,
                   {.rate = 10,
                    .shape = EmitterShape::Sphere(0.75f * options.reach),
                    .lifetime = {0.55f, 0.9f},
                    .speed = {0.1f, 0.35f},
                    .size = {0.3f, 0.55f},
                    .spin = {-50, 50},
                    .color = SparkleColors(),
                    .sizeOverLife = {{0, 0}, {0.35f, 1, Ease::OutBack}, {1, 0, Ease::InSine}},
                    .gravity = kUp * 0.5f,
                    .look = SparkleLook()});
}

ParticleEmitter& AddSpray(Node& node, Color color, const StreamOptions& options) {
  // Gravity isn't scaled by reach. At scale 1, a drop fired level that lives 0.6 seconds falls
  // about 0.5 * 7 * 0.36 = 1.26 units.
  return AddStream(node, "Spray", options,
                   {.rate = 55,
                    .shape = EmitterShape::Cone(10, 0.02f),
                    .lifetime = {0.45f, 0.6f},
                    .speed = {3.6f, 4.6f},
                    .size = {0.11f, 0.2f},
                    .color = {{0, color}, {1, color.Lighter(0.2f)}},
                    .sizeOverLife = PopAndShrink(0.2f, 0.7f),
                    .gravity = kDown * 7.0f,
                    .look = DropLook()});
}

}  // namespace zestivo::art
