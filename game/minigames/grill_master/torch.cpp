/*
 * Shapes the blow torch from turned, extruded and tubular solids and sets up the three particle
 * effects around it. The model is merged into one mesh with a nozzle node at its mouth, and the
 * flame is hung on that node. The flame and the smoke are created switched off, while the embers
 * are held at a rate of zero, so each is started in its own way by other code.
 */
#include "game/minigames/grill_master/torch.h"

#include "game/art/effects/particle_looks.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"

namespace zestivo::grill_master {
namespace {

using namespace art;

constexpr float kRadius = 0.42f;
// Shared by the neck's shape and the nozzle node, so the fire keeps leaving from the end of the
// tube if this moves.
constexpr Vec3 kMouth{0, 0.5f, 1.42f};
constexpr Color kBrass = Color::Hex(0xF2B740);

// A profile of radius and height, turned about the y axis. It runs from the bottom at -1.75 to the
// top at 0.16 and has radius 0 at both ends, which closes the solid.
Shape Canister() {
  return Lathe({{0, -1.75f, 0, kSlate},
                {kRadius - 0.02f, -1.75f, 0.05f},
                {kRadius, -1.62f, 0, kRed},
                {kRadius, -1.25f, 0, kYellow},
                {kRadius, -0.8f, 0, kRed},
                {kRadius, -0.22f, 0.05f},
                {kRadius - 0.12f, -0.02f, 0.12f},
                {0.12f, 0.04f, 0, kBrass},
                {0.12f, 0.16f, 0.02f},
                {0, 0.16f}});
}

// The knob and its thin stem are turned 90 degrees about z, so they stick out sideways from the
// brass block.
Shape Valve() {
  const Shape knob = Rod(0.16f, 0.1f, 0.04f, 12).Painted(kRed).Placed({0.2f, 0.3f, 0.05f}, {0, 0, 90});
  const Shape block = Box({0.26f, 0.24f, 0.3f}, 0.06f).Moved({0, 0.28f, 0.05f}).Painted(kBrass);
  return block + knob + Rod(0.03f, 0.12f, 0.01f, 6).Painted(kBrass).Placed({0.12f, 0.3f, 0.05f}, {0, 0, 90});
}

// The tube stops 0.16 short of the mouth, at z = 1.26. The mouthpiece, turned to face +z, spans z
// = 1.20 to 1.43 and so hides the joint; its profile doubles back inside to leave an opening.
Shape Neck() {
  const Shape tube = Tube({{0, 0.3f, 0.15f}, {0, 0.48f, 0.45f}, {0, 0.56f, 0.9f}, kMouth - Vec3(0, 0, 0.16f)},
                          {0.07f, 0.06f}, {.sides = 8, .steps = 3})
                         .Painted(kSteel.Lighter(0.3f));
  const Shape mouth = Lathe({{0.07f, -0.1f}, {0.1f, 0.12f, 0.03f}, {0.065f, 0.13f}, {0.06f, 0.02f}}, 12)
                          .Painted(kSteel)
                          .Placed(kMouth - Vec3(0, 0, 0.12f), {90, 0, 0});
  return tube + mouth;
}

/// The picture on the canister's band, facing the player.
Shape Badge() {
  const Shape drop = Extrusion(RoundCorners({{0, 0.26f}, {0.17f, -0.05f}, {0, -0.2f}, {-0.17f, -0.05f}}, 0.08f), 0.03f);
  // The small yellow drop lies 0.02 nearer the viewer than the red one, so it shows in front of
  // it. Both offsets start from the canister's radius and follow it.
  return drop.Painted(kRed, kSatin).Moved({0, -1.02f, -kRadius - 0.01f}) +
         drop.Scaled(0.45f).Painted(kYellow.Lighter(0.4f)).Moved({0, -1.07f, -kRadius - 0.03f});
}

}  // namespace

TorchModel AddTorchModel(Node& parent) {
  Node& body =
      AddModel(parent, "Torch", CachedMesh([] { return Canister() + Valve() + Neck() + Badge(); }), {}, {.glow = 0.1f});
  // A child of the body, so the flame follows when the body is squashed.
  Node& nozzle = body.AddChild("Nozzle", {.position = kMouth});
  return {body, nozzle};
}

ParticleEmitter& AddTorchFlame(Node& nozzle) {
  // The emitter's stock look comes first; the colours, gravity and drag set below replace parts of
  // it.
  ParticleEmitter& flame = AddFlame(nozzle, {.scale = 0.5f, .reach = 1.7f, .on = false});
  // Blue where it leaves the mouth, as a torch's is.
  flame.Options.colorOverLife = {
      {0, Color::Hex(0x8FD0FF)}, {0.22f, Color::Hex(0x4F8BFF)}, {0.42f, Color::Hex(0xF5401F)}};
  // Gravity points upwards here, so the flame bends up as hot gas does, and the drag slows it.
  flame.Options.gravity = kUp * 0.6f;
  flame.Options.drag = 0.5f;
  return flame;
}

ParticleEmitter& AddEmbers(Node& node) {
  // The rate is the switch: Sizzle sets it each frame, to 45 while the flame lands and to 0
  // otherwise. Gravity points down, so the sparks fall back.
  return node.AddChild("Embers").Add<ParticleEmitter>({.rate = 0,
                                                       .shape = EmitterShape::Sphere(0.15f),
                                                       .lifetime = {0.3f, 0.6f},
                                                       .speed = {1.5f, 3.2f},
                                                       .size = {0.06f, 0.13f},
                                                       .color = {{0, Color::Hex(0xFFE27A)}, {1, kOrange}},
                                                       .sizeOverLife = {{0, 1}, {1, 0, Ease::InQuad}},
                                                       .gravity = kUp * -4.0f,
                                                       .look = SparkleLook()});
}

ParticleEmitter& AddGrillSmoke(Node& parent, Vec3 position) {
  // Each smoke has a holder of its own, so several can stand at different places under one parent.
  Node& holder = parent.AddChild("Smoke", {.position = position});
  ParticleEmitter& smoke = AddSteam(holder, {.euler = kPointingUp, .scale = 0.9f, .on = false});
  smoke.Options.colorOverLife = {
      {0, Color::Hex(0xE9E4F2).WithAlpha(0.85f)}, {0.6f, Color::Hex(0xB7B3C9).WithAlpha(0.6f)}, {1, kClear}};
  return smoke;
}

}  // namespace zestivo::grill_master
