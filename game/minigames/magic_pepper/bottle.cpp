#include "game/minigames/magic_pepper/bottle.h"

#include "game/art/effects/motions.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/magic_pepper/models.h"

namespace zestivo::magic_pepper {
namespace {

constexpr float kFlaskScale = 0.75f;
/// Where the stream goes, in the set: into the room, a little up and a little to the left, so that the flask hides
/// nothing of where the magic lands. It does not follow the flask's tilt, so that it lands evenly after the finger.
constexpr Vec3 kAim{-0.17f, 0.2f, 1};
/// The flask leans with its spout towards the pepper.
constexpr Vec3 kLean{-12, 0, 8};

ParticleEmitter& AddStream(Node& mouth) {
  return mouth.Add<ParticleEmitter>(
      {.maxParticles = 280,
       .shape = EmitterShape::Cone(4, 0.03f),
       .lifetime = 0.5f,
       .speed = {8.5f, 9.5f},
       .size = {0.1f, 0.17f},
       .color = OneOf({kMagic.Lighter(0.25f), kMagicPink, kGold.Lighter(0.3f), Color::Hex(0x8FF3FF)}),
       .sizeOverLife = {{0, 0.4f}, {0.12f, 1}},
       .gravity = kDown * 4.0f,
       .look = {.mesh = art::CachedMesh([] { return art::Ball(0.5f, 6); }), .material = {.glow = 0.65f}},
       .collisions = ParticleCollisions{}});
}

}  // namespace

KetchupController& AddBottle(Node& set, MagicPepperInputManager& input, Vec3 place, Rect range) {
  // The node is the spout's tip, about which the flask tilts.
  Node& node = set.AddChild("Bottle", {.position = place});
  // The tilt is set in the world, in which the room lies along -z; this undoes the set's turn.
  Node& parent = node.AddChild("Parent", {.euler = {0, 180, 0}});
  Node& grip = parent.AddChild("Grip", {.euler = kLean});
  const Vec3 turn{0, 180, 0};
  Node& model =
      art::AddModel(grip, "Flask", art::CachedMesh(Flask),
                    {.position = FromEuler(turn) * -kSpoutTip * kFlaskScale, .euler = turn, .scale = Vec3(kFlaskScale)},
                    {.glow = 0.15f});
  input.OnSelected.Connect(model, [&model] { art::Squash(model, 0.12f, 0.3f); });

  Node& mouth = node.AddChild("Mouth");
  mouth.SetLocalRotation(LookRotation(kAim));
  ParticleEmitter& stream = AddStream(mouth);
  stream.Options.rate = 0;
  // The fizz goes away with the flask.
  ParticleEmitter& fizz = art::AddSparkles(parent, {.scale = 0.45f, .reach = 0.4f});
  fizz.Options.rate = 4;
  input.OnSelected.Connect(fizz, [&fizz] { fizz.Options.rate = 30; });
  input.OnReleased.Connect(fizz, [&fizz] { fizz.Options.rate = 4; });

  return node.Add<KetchupController>({.rig = {.inputManager = input,
                                              .targetPosWithoutLerp = set.AddChild("BottleTarget"),
                                              .model = node,
                                              .controlLerpSensitivity = 5,
                                              .stepSize = 0.0065f,
                                              .range = range},
                                      .parent = parent,
                                      .ketchupParticle = stream});
}

void AddGlints(Node& set, ParticleEmitter& stream) {
  Node& spot = set.AddChild("Glints");
  auto& glints = spot.Add<ParticleEmitter>({.maxParticles = 40,
                                            .shape = EmitterShape::Sphere(0.1f),
                                            .lifetime = {0.3f, 0.5f},
                                            .speed = {0.6f, 1.4f},
                                            .size = {0.22f, 0.38f},
                                            .spin = {-180, 180},
                                            .color = art::SparkleColors(),
                                            .sizeOverLife = art::PopAndShrink(0.15f, 0.5f),
                                            .look = art::SparkleLook()});
  int landed = 0;
  stream.Collided.Connect(spot, [&spot, &glints, landed](Collider&, Vec3 point) mutable {
    if (++landed % 3 != 0) return;
    spot.SetPosition(point);
    glints.Emit(1);
  });
}

}  // namespace zestivo::magic_pepper
