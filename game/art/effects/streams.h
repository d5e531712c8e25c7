#pragma once

#include "engine/animation/particle_emitter.h"

// Effects that run along a node's +z until they are switched off with `SetEmitting(false)` or a rate of 0. Each is a
// child of the node and scales with it. Keep the result as a `Ref<ParticleEmitter>`.
namespace zestivo::art {

/// Turns a stream, or any node's +z, upwards.
inline constexpr Vec3 kPointingUp{-90, 0, 0};

struct StreamOptions {
  Vec3 position = kZero;  ///< On the node.
  Vec3 euler = kZero;
  float scale = 1;  ///< At 1 a stream is about half a unit thick.
  float reach = 1;  ///< Multiplies its length, of about two units, and nothing else.
  bool on = true;
  Timeline timeline = Timeline::Game;
};

/// A cartoon jet of fire, for torches, grills and burning mouths.
ParticleEmitter& AddFlame(Node& node, const StreamOptions& options = {});
/// Puffs that leave along +z and then rise.
ParticleEmitter& AddSteam(Node& node, const StreamOptions& options = {});
/// Stars that twinkle all around the node.
ParticleEmitter& AddSparkles(Node& node, const StreamOptions& options = {});
/// Drops that arc under their weight: sauce, water, paint. `Options.color` recolours it.
ParticleEmitter& AddSpray(Node& node, Color color, const StreamOptions& options = {});

}  // namespace zestivo::art
