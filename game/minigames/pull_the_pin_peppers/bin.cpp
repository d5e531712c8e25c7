/*
 * Builds a dustbin as a receptacle: a turned body with a hinged lid, a puff of dust, two
 * exclamations and an animator whose one named state rattles it. All of these are handed to a
 * `PinSuitcase`, which is returned. Heights are taken from the rim, so a change of `kHeight` moves
 * the lid, dust and texts along with it.
 */
#include "game/minigames/pull_the_pin_peppers/bin.h"

#include "game/art/effects/particle_looks.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/pull_the_pin_peppers/named_state.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

using namespace art;

constexpr float kHeight = 1.9f;
constexpr Color kZinc = Color::Hex(0x93A9CF);

Shape Dustbin() {
  // The profile climbs the outside to the rim at 1.9, then runs down the inside to a floor at 0.9,
  // so the bin is truly hollow in its upper half.
  const Shape body = Lathe({{0, 0, 0, kSlate},
                            {0.84f, 0, 0.05f},
                            {0.86f, 0.2f, 0.03f},
                            {0.81f, 0.22f, 0, kZinc},
                            {0.98f, kHeight - 0.22f, 0, kSteel},
                            {1.08f, kHeight - 0.2f, 0.06f},
                            {1.08f, kHeight, 0.06f},
                            {0.88f, kHeight, 0.03f, kOutline},
                            {0.7f, 0.9f},
                            {0, 0.9f}});
  // Each rib follows the slant of the wall, whose radius is about 0.84 at its lower end and 0.95
  // at its upper one, and so stays half sunk along its whole length.
  const Shape ribs = Capsule({0, 0.45f, -0.84f}, {0, kHeight - 0.48f, -0.95f}, 0.07f, 6).Ringed(14).Painted(kSteel);
  const Shape handle = Torus(0.2f, 0.055f, 12, 6).Placed({1.06f, kHeight - 0.55f, 0}, {90, 0, 0}).Painted(kSlate);
  return body + ribs + handle.Paired();
}

/// Hinged at the origin.
Shape Lid() {
  const Shape dome = Lathe({{0, 0.08f, 0, kZinc},
                            {0.95f, 0.04f},
                            {0.97f, -0.06f, 0, kSteel},
                            {1.1f, -0.06f, 0.04f},
                            {1.08f, 0.12f, 0.08f},
                            {0, 0.34f}});
  // Puts the hinge near the rim instead of the middle. In `AddBin` the hinge is at z = 1 and the
  // scale 0.9, so a closed lid would be centred at 0.1, almost over the bin.
  return dome.Moved(kBack);
}

ParticleEmitter& AddDust(Node& bin) {
  return bin.AddChild("Dust", {.position = kUp * kHeight, .euler = kPointingUp, .active = false})
      .Add<ParticleEmitter>({.bursts = {{8}},
                             .looping = false,
                             .playOnEnable = false,
                             .shape = EmitterShape::Cone(65, 0.7f),
                             .lifetime = {0.35f, 0.6f},
                             .speed = {2, 4},
                             .size = {0.35f, 0.6f},
                             .color = kCream,
                             .sizeOverLife = PopAndShrink(0.15f, 0.4f),
                             .drag = 4,
                             .look = PuffLook()});
}

}  // namespace

PinSuitcase& AddBin(Node& level, Vec3 place, Animator& personAnimator) {
  Node& bin = level.AddChild("Bin", {.position = place});
  Node& body = AddModel(bin, "Body", CachedMesh(Dustbin));
  constexpr Vec3 kOpen{78, 0, 0};
  // A child of the body, so the hinge sinks with the squash, from 1.9 to about 1.6.
  Node& lid =
      AddModel(body, "Lid", CachedMesh(Lid), {.position = {0, kHeight, 1}, .euler = kOpen, .scale = Vec3(0.9f)});

  auto& animator = bin.Add<Animator>();
  animator.AddState("Idle");
  // The lid is thrown from 78 to 104 degrees and falls back to where it rests, so "Idle" takes
  // over without a jump.
  animator
      .AddState("Pin_Suitcase",
                Clip(0.35f)
                    .Scale(body, {{0, kOne}, {0.1f, {1.12f, 0.84f, 1.12f}}, {0.35f, kOne, Ease::OutBack}})
                    .Euler(lid, {{0, kOpen}, {0.12f, {104, 0, 0}}, {0.35f, kOpen, Ease::OutBack}}))
      .Then("Idle");
  return bin.Add<PinSuitcase>(
      {.particleSystem = AddDust(bin),
       .moneyTexts = {AddFloatingText(bin, "Clang!", {-0.3f, kHeight, -1.4f}, 10, kYellow),
                      AddFloatingText(bin, "Bonk!", {0.1f, kHeight - 0.5f, -1.5f}, -10, kYellow)},
       .personAnimator = personAnimator});
}

}  // namespace zestivo::pull_the_pin_peppers
