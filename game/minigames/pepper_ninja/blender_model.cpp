/*
 * Builds the blender and returns the parts that move during play. Base, handle, salsa and jar hang
 * from the shell, while the mouth with its two splash emitters hangs from the node itself, so
 * squashing the shell does not distort the splashes. The level of the salsa is set through two
 * blend shapes on a mesh that is modelled almost empty.
 */
#include "game/minigames/pepper_ninja/blender_model.h"

#include "game/art/cache.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"

namespace zestivo::pepper_ninja {
namespace {

using namespace art;

constexpr float kJarFloor = 0.95f;
constexpr float kSalsaRadius = 0.66f;
// Lifted 0.04 off the base's top, which lies at the jar's floor, because two surfaces at the same
// height would flicker.
constexpr float kSalsaBottom = kJarFloor + 0.04f;
constexpr Color kSalsa = Color::Hex(0xF0452E);

Shape Base() {
  const Shape body = Lathe({{0, 0, 0, kSlate},
                            {0.95f, 0, 0.12f},
                            {1.0f, 0.12f, 0, kRed},
                            {0.9f, 0.75f, 0.18f},
                            {0.8f, 0.95f, 0.06f, kSteel},
                            {0.78f, kJarFloor},
                            {0, kJarFloor}},
                           24);
  const Shape dial = Rod(0.16f, 0.1f, 0.03f, 14).Turned({90, 0, 0}).Painted(kPorcelain).Moved({0, 0.5f, -0.96f});
  const Shape knob = Box({0.05f, 0.16f, 0.06f}, 0.02f).Painted(kOutline).Moved({0, 0.52f, -1.03f});
  const Shape lights = Ball(0.06f, 8).Painted(kGoGreen, kGlossy).Moved({-0.4f, 0.45f, -0.9f}) +
                       Ball(0.06f, 8).Painted(kYellow, kGlossy).Moved({0.4f, 0.45f, -0.9f});
  return body + dial + knob + lights;
}

// The profile climbs the outside, crosses the rim and comes down the inside, which leaves the top
// open and gives the glass a thickness: at 0.3 above the floor it is 0.72 outside and 0.66 inside.
Shape Jar() {
  return Lathe({{0.74f, kJarFloor - 0.05f},
                {0.72f, kJarFloor + 0.3f},
                {0.74f, kJarTop - 0.2f},
                {0.86f, kJarTop, 0.04f},
                {0.8f, kJarTop},
                {0.68f, kJarTop - 0.2f},
                {0.66f, kJarFloor + 0.3f},
                {0.5f, kJarFloor}},
               28);
}

// Both ends stop at about the jar's outer radius, so the tube's own thickness sinks into the wall
// and leaves no gap.
Shape Handle() {
  return Tube({{0.72f, kJarTop - 0.3f, 0},
               {1.15f, kJarTop - 0.5f, 0},
               {1.12f, kJarFloor + 0.5f, 0},
               {0.72f, kJarFloor + 0.35f, 0}},
              {0.08f, 0.09f, 0.09f, 0.08f}, {.sides = 8, .steps = 4})
      .Painted(kSlate, kSatin);
}

// The profile has the same four points whatever `top` is. The meshes for different levels
// therefore match vertex for vertex, which blend shapes depend on.
Shape Salsa(float top) {
  return Lathe({{0, kSalsaBottom}, {kSalsaRadius, kSalsaBottom}, {kSalsaRadius, top}, {0, top}}, 24)
      .Painted(kSalsa, kGlossy);
}

MeshPtr SalsaMesh() {
  return Cached([] {
    // The surface stands at 1.05 when empty, 1.6 at half and 2.13 when full. "Half" lifts it by
    // 0.55. "Full" is modelled at 1.05 + 2.13 - 1.6 = 1.58 and lifts it by 0.53, so both at full
    // weight reach 2.13.
    constexpr float kEmpty = kSalsaBottom + 0.06f, kHalf = 1.6f, kFull = kJarTop - 0.22f;
    auto made = std::make_shared<Mesh>(Salsa(kEmpty).Data());
    made->AddBlendShape("Half", Salsa(kHalf).Data());
    // Shapes add up, so the second lifts only by what remains.
    made->AddBlendShape("Full", Salsa(kEmpty + kFull - kHalf).Data());
    return MeshPtr(made);
  });
}

ParticleEmitter& AddSplash(Node& mouth, float yaw) {
  // The pitch leaves the spray 20 degrees short of straight up, and the yaw, -35 for one emitter
  // and 35 for the other, parts the two. Neither plays on enabling, so the holder of the returned
  // references has to start them.
  Node& node = mouth.AddChild("Splash", {.euler = {-70, yaw, 0}});
  return node.Add<ParticleEmitter>({.bursts = {{14, 0}},
                                    .duration = 0.4f,
                                    .looping = false,
                                    .playOnEnable = false,
                                    .shape = EmitterShape::Cone(25, 0.3f),
                                    .lifetime = {0.4f, 0.7f},
                                    .speed = {2.5f, 4.5f},
                                    .size = {0.1f, 0.22f},
                                    .color = {{0, kSalsa}, {1, kFlesh}},
                                    .sizeOverLife = PopAndShrink(0.12f, 0.55f),
                                    .gravity = kDown * 12.0f,
                                    .look = DropLook()});
}

}  // namespace

BlenderModel AddBlenderModel(Node& node) {
  Node& shell = node.AddChild("Shell");
  AddModel(shell, "Base", CachedMesh(Base));
  AddModel(shell, "Handle", CachedMesh(Handle));
  Node& salsa = AddModel(shell, "Salsa", SalsaMesh());
  AddModel(shell, "Jar", CachedMesh(Jar), {}, Glass(Color::Hex(0xE2F7FF), 0.28f));
  Node& mouth = node.AddChild("Mouth", {.position = {0, kJarTop - 0.4f, 0}});
  return {.shell = shell,
          .salsa = salsa.Get<MeshRenderer>(),
          .mouth = mouth,
          .cuts = {AddSplash(mouth, -35), AddSplash(mouth, 35)}};
}

}  // namespace zestivo::pepper_ninja
