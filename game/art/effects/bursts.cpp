/*
 * Plays one-shot particle effects. Each public function describes its own cloud by shape, speed,
 * life and look, and passes it to Burst, which makes a node at the spot, turns it towards the
 * wanted direction and fills in what all one-shots share. The node goes when its emitter is done,
 * so callers get no handle to keep.
 */
#include "game/art/effects/bursts.h"

#include "engine/animation/particle_emitter.h"
#include "game/art/effects/particle_looks.h"

namespace zestivo::art {
namespace {

void Burst(Node& parent, Vec3 position, const BurstOptions& options, int count, ParticleSettings settings) {
  Node& node = parent.AddChild("Burst");
  // Set once the node has its parent, because the position is in the world and the parent may be
  // moved or turned.
  node.SetPosition(position);
  node.SetRotation(FromToRotation(kForward, options.direction));

  // From here on, whatever the caller gave for these fields is overwritten. All particles leave in
  // a single burst, so `count` is also the most that can be alive.
  settings.bursts = {{count}};
  settings.maxParticles = count;
  settings.duration = 0;
  settings.looping = false;
  settings.destroyWhenDone = true;
  settings.scale = options.scale;
  settings.timeline = options.timeline;
  node.Add<ParticleEmitter>(std::move(settings));
}

}  // namespace

void SplashJuice(Node& parent, Vec3 position, Color color, const BurstOptions& options) {
  // At scale 1 and with the default direction, even the fastest drop, 6.2 upwards against a
  // gravity of 15, turns after about 0.41 seconds. The shortest life is 0.45, so the juice is seen
  // to fall.
  Burst(parent, position, options, 18,
        {.shape = EmitterShape::Cone(65, 0.12f),
         .lifetime = {0.45f, 0.75f},
         .speed = {3.2f, 6.2f},
         .size = {0.08f, 0.25f},
         .color = {{0, color}, {1, color.Lighter(0.2f)}},
         .sizeOverLife = PopAndShrink(0.12f, 0.55f),
         .gravity = kDown * 15.0f,
         .drag = 0.6f,
         .look = DropLook()});
}

void ScatterSeeds(Node& parent, Vec3 position, const BurstOptions& options) {
  Burst(parent, position, options, 10,
        {.shape = EmitterShape::Cone(55, 0.1f),
         .lifetime = {0.55f, 0.85f},
         .speed = {2.8f, 5.2f},
         .size = {0.16f, 0.22f},
         .angle = {0, 360},
         .spin = {300, 800},
         .sizeOverLife = PopAndShrink(0.1f, 0.7f),
         .gravity = kDown * 13.0f,
         .look = SeedLook()});
}

void PuffSmoke(Node& parent, Vec3 position, Color color, const BurstOptions& options) {
  // The puffs leave fast in a ring, strong drag soon brakes them, and the upward pull then lets
  // them rise.
  Burst(parent, position, options, 10,
        {.shape = EmitterShape::Ring(0.2f, 65),
         .lifetime = {0.45f, 0.75f},
         .speed = {2.8f, 5},
         .size = {0.5f, 0.85f},
         .angle = {0, 360},
         .spin = {-90, 90},
         .color = color,
         .sizeOverLife = PopAndShrink(0.25f, 0.3f),
         .gravity = kUp * 5.0f,
         .drag = 6,
         .look = PuffLook()});
}

void BurstSparkles(Node& parent, Vec3 position, const BurstOptions& options) {
  // A sphere throws evenly to all sides, so the pull along options.direction is what makes the
  // cloud drift that way.
  Burst(parent, position, options, 14,
        {.shape = EmitterShape::Sphere(0.2f),
         .lifetime = {0.45f, 0.85f},
         .speed = {4, 7.5f},
         .size = {0.22f, 0.55f},
         .angle = {-15, 15},
         .spin = {-90, 90},
         .color = SparkleColors(),
         .sizeOverLife = PopAndShrink(0.25f, 0.4f),
         .gravity = options.direction * 1.5f,
         .drag = 6,
         .look = SparkleLook()});
}

void BurstConfetti(Node& parent, Vec3 position, const BurstOptions& options) {
  Burst(parent, position, options, 48,
        {.shape = EmitterShape::Cone(45, 0.1f),
         .lifetime = {1.1f, 1.8f},
         .speed = {3.5f, 10},
         .size = {0.17f, 0.26f},
         .angle = {0, 360},
         .spin = {300, 700},
         .color = ConfettiColors(),
         .sizeOverLife = PopAndShrink(0.06f, 0.75f),
         .gravity = kDown * 5.0f,
         .drag = 3.5f,
         .flutter = 0.45f,
         .look = ConfettiLook()});
}

void BurstCoins(Node& parent, Vec3 position, const BurstOptions& options) {
  Burst(parent, position, options, 11,
        {.shape = EmitterShape::Cone(32, 0.15f),
         .lifetime = {0.75f, 1},
         .speed = {4, 6.8f},
         .size = {0.38f, 0.46f},
         .angle = {0, 360},
         .spin = {350, 650},
         .sizeOverLife = PopAndShrink(0.15f, 0.75f),
         .gravity = kDown * 13.0f,
         .look = CoinLook()});
}

void BurstHearts(Node& parent, Vec3 position, const BurstOptions& options) {
  // Small start angles and a slow spin keep the hearts near upright, unlike the tumbling confetti
  // and coins.
  Burst(parent, position, options, 7,
        {.shape = EmitterShape::Cone(85, 0.2f),
         .lifetime = {0.9f, 1.35f},
         .speed = {3.2f, 5},
         .size = {0.28f, 0.52f},
         .angle = {-22, 22},
         .spin = {-15, 15},
         .color = OneOf({Color::Hex(0xFF2E55), Color::Hex(0xFF5F9A)}),
         .sizeOverLife = PopAndShrink(0.25f, 0.7f),
         .gravity = kUp * 3.0f,
         .drag = 4,
         .flutter = 0.25f,
         .look = HeartLook()});
}

void PopRing(Node& parent, Vec3 position, Color color, const BurstOptions& options) {
  ParticleLook look = RingLook();
  // `look` is a copy, so drawing this ring on top leaves other users of RingLook alone.
  look.brush.onTop = true;
  look.coats = {{.size = {{0, 0.2f}, {1, 0.85f}}, .color = {{0, kWhite}, {0.3f, kWhite}, {0.7f, kClear}}}};
  // One still particle grows from 0.25 * 1.6 = 0.4 to its full 1.6. It starts to fade at 0.45 of
  // its life, about 0.17 seconds in.
  Burst(parent, position, options, 1,
        {.lifetime = 0.38f,
         .speed = 0,
         .size = 1.6f,
         .color = color,
         .sizeOverLife = {{0, 0.25f}, {1, 1, Ease::OutCubic}},
         .colorOverLife = {{0.45f, kWhite}, {1, kClear}},
         .look = look});
}

}  // namespace zestivo::art
