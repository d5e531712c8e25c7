/*
 * Builds the two receptacles of a level, the suitcase and the shredder, from painted solids. Each
 * gets a model, an animator with one named state that falls back to "Idle", particles that stay
 * inactive until a bale lands, and a wide trigger below the case. The component added last ties
 * these together and is what the caller gets. The camera looks from negative z, so details meant
 * to be seen sit on that side. Models stand with their base at y = 0, so that scaling them
 * squashes them onto the desk.
 */
#include "game/minigames/pull_the_pin_peppers/bales/receptacles.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/pull_the_pin_peppers/bales/cash.h"
#include "game/minigames/pull_the_pin_peppers/named_state.h"

namespace zestivo::pull_the_pin_peppers::bales {
namespace {

using namespace art;

// The top of both triggers, above the desk and both receptacles, so a bale arrives before it can
// touch a model.
constexpr float kArrivalHeight = 3;
constexpr Color kLeather = Color::Hex(0x8A4B2A);
constexpr Color kVelvet = Color::Hex(0xC8283C);
constexpr Color kGilt = Color::Hex(0xF2C14E);
constexpr Color kMachine = Color::Hex(0xE84A3C);

/// The two triggers share all the space below the case, so whatever falls arrives somewhere.
void AddCatchment(Node& receptacle, const Layout& layout, Side side, int layer) {
  // Far wider than a level, to catch bales that bounce away sideways as well.
  constexpr Vec3 kSize{100, 10, 2};
  const float border = (layout.Spout(Side::Left).x + layout.Spout(Side::Right).x) / 2;
  const float sign = side == Side::Left ? -1 : 1;
  Node& trigger = receptacle.AddChild("Catchment", {.layer = layer});
  // With spouts at x = -3 and 3 the border is 0: the left trigger is centred at -50 and reaches
  // from -100 to 0, the right one from 0 to 100. In height both reach from -7 to 3.
  trigger.SetPosition({border + sign * kSize.x / 2, kArrivalHeight - kSize.y / 2, 0});
  trigger.Add<BoxCollider>({.size = kSize, .trigger = true});
}

// The suitcase: open towards the camera, hinged at the back.

constexpr Vec3 kCase{2.3f, 0.6f, 1.5f};

Shape CaseBody() {
  const Shape shell = Box(kCase, 0.14f, 2).Painted(kLeather, kSatin).Moved(kUp * (kCase.y / 2));
  // The shell is a solid block. This slab passes for its inside: its top, at 0.58 + 0.05 = 0.63,
  // stands 0.03 above the shell.
  const Shape lining =
      Box({kCase.x - 0.22f, 0.1f, kCase.z - 0.22f}, 0.05f).Painted(kVelvet, kMatte).Moved(kUp * (kCase.y - 0.02f));
  // Wider than the shell by 0.02, so that 0.01 of it shows on each side.
  const Shape stitch = Box({kCase.x + 0.02f, 0.04f, kCase.z + 0.02f}, 0.02f)
                           .Painted(kLeather.Lighter(0.35f), kMatte)
                           .Moved(kUp * (kCase.y - 0.12f));
  const Shape clasp =
      Box({0.22f, 0.2f, 0.08f}, 0.04f).Painted(kGilt).Moved({0.65f, kCase.y - 0.1f, -kCase.z / 2 - 0.03f}).Paired();
  const Shape feet = Ball(0.08f, 8).Painted(kOutline, kSatin).Moved({0.95f, 0.02f, -0.55f}).Paired();
  const Shape wads =
      Box({0.62f, 0.2f, 0.4f}, 0.05f)
          .PaintedBy(
              [](Vec3 p) {
                // A wad is 0.2 high, so the value runs from 3 to 7 and gives four pairs of
                // stripes. The 5 keeps it positive: at y = -0.02 it is 4.6, whose remainder 0.6
                // gives the darker green, while -0.4 alone would stay negative and paint the lower
                // half in one tone.
                return std::fmod(p.y * 20 + 5, 1.0f) < 0.5f ? kGreen.Lighter(0.35f) : kGreen.Lighter(0.1f);
              },
              kMatte);
  return shell + lining + stitch + clasp + feet + wads.Moved({-0.55f, kCase.y + 0.08f, 0.3f}) +
         wads.Placed({0.45f, kCase.y + 0.08f, 0.35f}, {0, 12, 0});
}

/// Hinged at the origin, lying open along +y.
Shape CaseLid() {
  // The lower edge lies at the origin, so that turning the node about x swings the lid on its
  // hinge.
  const Shape lid = Box({kCase.x, kCase.z, 0.3f}, 0.12f, 2).Painted(kLeather, kSatin).Moved({0, kCase.z / 2, 0});
  const Shape lining =
      Box({kCase.x - 0.24f, kCase.z - 0.24f, 0.05f}, 0.04f).Painted(kVelvet, kMatte).Moved({0, kCase.z / 2, -0.16f});
  // Each layer comes nearer to the camera than the one before: the lid's face is at z = -0.15, the
  // lining's at -0.185, the pocket's at -0.21.
  const Shape pocket =
      Box({kCase.x - 0.5f, 0.5f, 0.04f}, 0.03f).Painted(kVelvet.Darker(0.15f), kMatte).Moved({0, 0.4f, -0.19f});
  const Shape handle = Torus(0.28f, 0.06f, 16, 6)
                           .Scaled({1, 0.6f, 1})
                           .Painted(kOutline, kSatin)
                           .Placed({0, kCase.z + 0.12f, 0}, {0, 0, 0});
  return lid + lining + pocket + handle;
}

// The notes get their shape here, but their material with each bale. `PinSuitcase` switches the
// node on, plays the burst and hides it after its cycle, hence no looping and no start of its own.
ParticleEmitter& AddFlutter(Node& suitcase) {
  return suitcase.AddChild("Notes", {.position = kUp * (kCase.y + 0.3f), .euler = kPointingUp, .active = false})
      .Add<ParticleEmitter>({.bursts = {{7}},
                             .duration = 0.9f,
                             .looping = false,
                             .playOnEnable = false,
                             .shape = EmitterShape::Cone(40, 0.5f),
                             .lifetime = {0.6f, 0.9f},
                             .speed = {3, 5},
                             .size = {0.35f, 0.45f},
                             .angle = {0, 360},
                             .spin = {-300, 300},
                             .sizeOverLife = PopAndShrink(0.1f, 0.6f),
                             .gravity = kDown * 7.0f,
                             .drag = 1.5f,
                             .look = {.mesh = NoteMesh(), .facing = ParticleFacing::Tumbling}});
}

// The shredder: a red machine with a slot on top and a bin of strips below.

constexpr Vec3 kMachineSize{2.1f, 1.3f, 1.4f};
// The height of the bin, on which the machine stands. Its sum with the machine's height, 2.4, is
// the top, where the slot, rollers and strips are placed.
constexpr float kMachineBase = 1.1f;

Shape ShredderBody() {
  const Shape bin = Box({kMachineSize.x - 0.2f, kMachineBase, kMachineSize.z - 0.1f}, 0.12f, 2)
                        .Painted(kSteel.Darker(0.1f), kSatin)
                        .Moved(kUp * (kMachineBase / 2));
  const Shape window = Box({1.2f, 0.55f, 0.06f}, 0.05f)
                           .Painted(Color::Hex(0x5A6A8F), kGlossy)
                           .Moved({0, 0.55f, -kMachineSize.z / 2 + 0.02f});
  // Ten strips from x = -0.45 to 0.45, within the window's 1.2. They lie at z = -0.72, just before
  // its face at -0.71, or the window would hide them.
  const Shape strips = Box({0.04f, 0.4f, 0.02f}, 0.01f)
                           .Painted(kPorcelain, kMatte)
                           .Placed({-0.45f, 0.5f, -kMachineSize.z / 2 - 0.02f}, {0, 0, 8})
                           .Repeated(10, {0.1f, 0, 0});
  const Shape head =
      Box(kMachineSize, 0.18f, 2).Painted(kMachine, kGlossy).Moved(kUp * (kMachineBase + kMachineSize.y / 2));
  const Shape slot =
      Box({1.5f, 0.08f, 0.3f}, 0.03f).Painted(kOutline, kMatte).Moved(kUp * (kMachineBase + kMachineSize.y + 0.01f));
  const Shape badge = Box({0.9f, 0.3f, 0.05f}, 0.05f)
                          .Painted(kPorcelain, kSatin)
                          .Moved({-0.3f, kMachineBase + 0.75f, -kMachineSize.z / 2 - 0.02f});
  const Shape lamp =
      Ball(0.13f, 10).Painted(kYellow, kGlossy).Moved({0.65f, kMachineBase + 0.75f, -kMachineSize.z / 2 - 0.02f});
  const Shape vents = Box({0.5f, 0.05f, 0.04f}, 0.02f)
                          .Painted(kMachine.Darker(0.35f), kMatte)
                          .Moved({-0.3f, kMachineBase + 0.35f, -kMachineSize.z / 2 - 0.02f})
                          .Repeated(3, {0, 0.12f, 0});
  return bin + window + strips + head + slot + badge + lamp + vents;
}

/// Along x, turning about it.
Shape Roller() {
  Shape teeth;
  // Moved out to the rod's surface first and turned afterwards, so that the eight teeth spread
  // around the axis in steps of 45 degrees. The other way round they would all sit in one place.
  for (int i = 0; i < 8; ++i) teeth += Box({1.45f, 0.07f, 0.07f}, 0.02f).Moved({0, 0.1f, 0}).Turned({45.0f * i, 0, 0});
  return (Rod(0.1f, 1.5f, 0.02f, 10).Turned({0, 0, 90}) + teeth).Painted(kSteel, kGlossy);
}

// Pitched steeply upwards. The yaw tells the two jets apart, which fan out to either side.
ParticleEmitter& AddStrips(Node& shredder, float yaw) {
  return shredder
      .AddChild("Strips",
                {.position = {0, kMachineBase + kMachineSize.y + 0.1f, 0}, .euler = {-70, yaw, 0}, .active = false})
      .Add<ParticleEmitter>({.bursts = {{6, 0.1f}},
                             .duration = 0.8f,
                             .looping = false,
                             .playOnEnable = false,
                             .shape = EmitterShape::Cone(30, 0.4f),
                             .lifetime = {0.5f, 0.8f},
                             .speed = {3, 5},
                             .size = {0.4f, 0.6f},
                             .angle = {0, 360},
                             .spin = {-400, 400},
                             .sizeOverLife = PopAndShrink(0.1f, 0.6f),
                             .gravity = kDown * 10.0f,
                             .look = {.mesh = StripMesh(), .facing = ParticleFacing::Tumbling}});
}

}  // namespace

PinSuitcase& AddSuitcase(Node& level, const Layout& layout) {
  Node& suitcase = level.AddChild("Suitcase", {.position = {layout.Spout(layout.suitcaseSide).x, kDeskTop, 0.2f}});
  Node& body = AddModel(suitcase, "Body", CachedMesh(CaseBody));
  constexpr Vec3 kOpen{-10, 0, 0};
  // A child of the body, at its upper back edge, so the lid follows when the body is squashed.
  Node& lid = AddModel(body, "Lid", CachedMesh(CaseLid), {.position = {0, kCase.y, kCase.z / 2}, .euler = kOpen});
  suitcase.AddChild("Opening", {.position = kUp * (kCase.y + 0.2f)});

  auto& animator = suitcase.Add<Animator>();
  animator.AddState("Idle");
  // The name must be the one that `PinSuitcase` asks for; without the state no bounce would be
  // seen. The keys begin and end at the resting pose, so the return to "Idle" does not jump.
  animator
      .AddState("Pin_Suitcase", Clip(0.4f)
                                    .Scale(body, {{0, kOne}, {0.1f, {1.1f, 0.8f, 1.1f}}, {0.4f, kOne, Ease::OutBack}})
                                    .Euler(lid, {{0, kOpen}, {0.12f, {-28, 0, 0}}, {0.4f, kOpen, Ease::OutBack}}))
      .Then("Idle");
  AddCatchment(suitcase, layout, layout.suitcaseSide, kSuitcaseLayer);
  return suitcase.Add<PinSuitcase>(
      {.particleSystem = AddFlutter(suitcase),
       .moneyTexts = {AddFloatingText(suitcase, "Ka-ching!", {-0.3f, 1.6f, -1.4f}, 8, kGreen.Lighter(0.3f)),
                      AddFloatingText(suitcase, "+$$$", {0.2f, 1.2f, -1.5f}, -8, kGreen.Lighter(0.3f))}});
}

PinShredder& AddShredder(Node& level, const Layout& layout) {
  Node& shredder = level.AddChild("Shredder", {.position = {layout.Spout(layout.ShredderSide()).x, kDeskTop, 0.2f}});
  Node& body = AddModel(shredder, "Body", CachedMesh(ShredderBody));
  Node& rollers = shredder.AddChild("Rollers", {.position = {0, kMachineBase + kMachineSize.y, 0}});
  Node& front = AddModel(rollers, "Roller", CachedMesh(Roller), {.position = {0, 0, -0.1f}});
  Node& back = AddModel(rollers, "Roller", CachedMesh(Roller), {.position = {0, 0, 0.1f}});
  shredder.AddChild("Mouth", {.position = kUp * (kMachineBase + kMachineSize.y + 0.1f)});

  auto& animator = shredder.Add<Animator>();
  animator.AddState("Idle");
  // The rollers make two full turns in opposite directions and so end as they began, which hides
  // the change to "Idle". The body is squashed, stretched a little and settles.
  animator
      .AddState("Pin_Shredder", Clip(0.6f)
                                    .Scale(body, {{0, kOne},
                                                  {0.08f, {1.06f, 0.92f, 1.06f}},
                                                  {0.25f, {0.97f, 1.04f, 0.97f}},
                                                  {0.6f, kOne, Ease::OutBack}})
                                    .Euler(front, {{0, kZero}, {0.6f, {-720, 0, 0}}})
                                    .Euler(back, {{0, kZero}, {0.6f, {720, 0, 0}}}))
      .Then("Idle");
  AddCatchment(shredder, layout, layout.ShredderSide(), kShredderLayer);
  // Two emitters, as many as `PinShredder` has waits for.
  return shredder.Add<PinShredder>({.particleSystems = {AddStrips(shredder, -25), AddStrips(shredder, 25)}});
}

// The name must match the child that `AddSuitcase` makes, since the result is dereferenced at
// once. The same holds for "Mouth" below.
Node& SuitcaseOpening(const PinSuitcase& suitcase) { return *suitcase.GetNode().FindDescendant("Opening"); }

Node& ShredderMouth(const PinShredder& shredder) { return *shredder.GetNode().FindDescendant("Mouth"); }

}  // namespace zestivo::pull_the_pin_peppers::bales
