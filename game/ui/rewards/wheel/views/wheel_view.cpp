/*
 * Builds the level's two wheels, soft and mega, from generated meshes, lights and particles. A
 * `Design` holds the prizes and colours; `AddParts` turns it into nodes under the given root and
 * returns the `Wheel::Parts` that the wheel component will drive. The builder then adds a hub cap
 * and the component, and `Enliven` ties the lights and the showman to its signals. `AddParts` must
 * come first, because `Enliven` looks up the `ChasingLights` it put on the same node. Whatever
 * hangs under the disc turns with a spin, while the rest hangs on the root and stays.
 */
#include "game/ui/rewards/wheel/views/wheel_view.h"

#include "engine/animation/particle_emitter.h"
#include "engine/physics/colliders.h"
#include "game/art/effects/chasing_lights.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/props/fairground.h"
#include "game/art/shapes/solids.h"
#include "game/ui/rewards/wheel/particles.h"
#include "game/ui/rewards/wheel/views/flapper.h"
#include "game/ui/rewards/wheel/views/tent.h"
#include "game/ui/rewards/wheel/wheel_3d_button.h"

namespace zestivo::wheel_of_fortune {

namespace {

using namespace art;
using enum TargetSlice;

// The rim spans 2.6 to 3.02 from the axle. Collider, lights and pointer are placed from these
// numbers and follow a change here; the radii in `Rays` are written out and do not.
constexpr float kDiscRadius = 2.6f;
constexpr float kRimWidth = 0.42f;
constexpr float kPrizeRadius = 1.7f;
constexpr float kCalmLights = 4;
constexpr float kRacingLights = 16;

// Prizes and wedges share an index: entry i of both ends up at `Wheel::AngleOfSlice(i)`, so
// reordering one without the other puts a prize on another colour.
struct Design {
  std::array<Prize, Wheel::kSliceCount> prizes;
  std::array<Color, Wheel::kSliceCount> wedges;
  Color rim;
  Color pointer;
};

constexpr Color kBlue = Color::Hex(0x2E9BFF);
constexpr Color kRose = Color::Hex(0xFF5FA2);
constexpr Color kViolet = Color::Hex(0x6A35D0);

constexpr Design kSoft{.prizes = {{{150, BiggestMoney}, {30}, {75}, {100, Item1}, {40}, {50}}},
                       .wedges = {kRed, kBlue, kOrange, kPurple, kGreen, kRose},
                       .rim = kShirt,
                       .pointer = kYellow};
constexpr Design kMega{.prizes = {{{750, BiggestMoney}, {200}, {400, Item2}, {250}, {350, Item1}, {300}}},
                       .wedges = {kRed, kViolet, kBlue, kViolet, kRose, kViolet},
                       .rim = Color::Hex(0xC4163C),
                       .pointer = kGreen};

/// Lays what is modelled around the y axis against the wheel, with its top towards the viewer.
Shape Facing(const Shape& shape) { return shape.Turned({-90, 0, 0}); }

Shape Disc(const Design& design) {
  std::vector<Vec2> sector{{0, 0.06f}};
  // Nine points run from -29.44 to 29.44 degrees, so a wedge fills 58.88 of its 60 degrees and a
  // thin strip of the porcelain disc shows between neighbours.
  for (int i = -4; i <= 4; ++i) sector.push_back(AngleAxis(7.36f * i, kForward) * kUp * kDiscRadius);
  const Shape wedge = Extrusion(sector, 0.24f, 0.05f);

  Shape disc = Facing(Rod(kDiscRadius, 0.14f, 0.02f, 36).Painted(kPorcelain));
  for (int i = 0; i < Wheel::kSliceCount; ++i) {
    const Color color = design.wedges[i];
    // The colour is worked out before the wedge is turned, so `p.y` runs along its own middle
    // line: near the tip it is lightened by almost 0.35, at y = 2.6 by nothing.
    disc += wedge.PaintedBy([&](Vec3 p) { return color.Lighter(0.35f * (1 - p.y / kDiscRadius)); }, kSatin)
                .Turned({0, 0, Wheel::AngleOfSlice(i)});
  }
  // The pegs stand in a ring of radius 2.44, just inside the disc's edge. Their number comes from
  // `Flapper`, so that the model and the flapper agree.
  const Shape peg = Capsule(kZero, kUp * 0.42f, 0.065f, 8).Painted(kPorcelain).Moved({0, 0, kDiscRadius - 0.16f});
  return disc + Facing(peg.Ringed(Flapper::kPegs));
}

Shape Rim(Color color) {
  constexpr float kOuter = kDiscRadius + kRimWidth;
  // The inner lip comes in to 2.55, inside the disc's 2.6, and so covers the edge of the turning
  // disc. The hub is part of this model and therefore stands still too.
  return Facing(Lathe({{kOuter, -0.25f, 0, color},
                       {kOuter, 0.26f, 0.12f},
                       {kDiscRadius + 0.06f, 0.26f, 0, kCoin},
                       {kDiscRadius - 0.04f, 0.3f, 0.06f},
                       {kDiscRadius - 0.05f, 0}},
                      54) +
                Rod(0.72f, 0.7f, 0.12f, 28).Painted(kCoin));
}

// The star's inner radius of 2.95 lies within the rim's 3.02, so no gap opens between the rays and
// the rim.
Shape Rays() { return Extrusion(RoundCorners(StarOutline(24, 3.55f, 2.95f), 0.12f, 2), 0.2f, 0.07f).Painted(kCoin); }

/// A chili that hangs by its stalk.
Shape Pointer(Color color) {
  // The tip hangs 0.88 below the origin. With the node at 3.1 above the axle it reaches down to
  // 2.22, across the ring of pegs at 2.44.
  const Shape pod =
      Lathe({{0, -0.88f}, {0.07f, -0.78f}, {0.22f, -0.42f}, {0.34f, -0.04f}, {0.3f, 0.18f}, {0, 0.28f}}, 18);
  const Shape leaf = Ellipsoid({0.12f, 0.06f, 0.2f}, 8).Placed({0, 0.2f, 0.19f}, {35, 0, 0});
  const Shape stalk = Tube({{0, 0.2f, 0}, {0.03f, 0.42f, 0}, {0.16f, 0.55f, 0}}, {0.1f, 0.06f, 0.07f}, {.sides = 8});
  return pod.Painted(color) + (leaf.Ringed(6) + stalk).Painted(kStem.Darker(0.2f), kSatin);
}

Node& AddStopConfetti(Node& root) {
  // Starts inactive: `Wheel::Present` switches the node on when a spin stops, and the single burst
  // of 60 belongs to that moment.
  Node& node = root.AddChild("Particles", {.position = {0, kDiscRadius, -0.8f}, .euler = kPointingUp, .active = false});
  node.Add<Particles>();
  node.Add<ParticleEmitter>({.bursts = {{60}},
                             .looping = false,
                             .shape = EmitterShape::Cone(80, 0.3f),
                             .lifetime = {1.3f, 2},
                             .speed = {4, 12},
                             .size = {0.18f, 0.28f},
                             .angle = {0, 360},
                             .spin = {300, 700},
                             .color = ConfettiColors(),
                             .sizeOverLife = PopAndShrink(0.06f, 0.75f),
                             .gravity = kDown * 9.0f,
                             .drag = 3,
                             .flutter = 0.5f,
                             .look = ConfettiLook()});
  return node;
}

Wheel::Parts AddParts(Node& root, const Design& design, const Showman& showman, const Tools& tools) {
  root.SetLocalPosition(kAxle);
  root.Add<SphereCollider>({.radius = kDiscRadius + kRimWidth});
  AddModel(root, "Rim", CachedMesh([&] { return Rim(design.rim); }, design.rim));
  root.Add<ChasingLights>({.places = PlacesAround(24, kDiscRadius + 0.23f, -0.3f), .stepsPerSecond = kCalmLights});

  // Slice 0 is modelled at 30 degrees, so the disc starts at -30 to bring it to the top, under the
  // pointer.
  Node& disc = AddModel(root, "Disc", CachedMesh([&] { return Disc(design); }, design.wedges),
                        {.euler = {0, 0, -Wheel::AngleOfSlice(0)}});
  // A child of the root, not of the disc, so it keeps its place while the flapper watches the disc
  // turn.
  AddModel(root, "Pointer", CachedMesh([&] { return Pointer(design.pointer); }, design.pointer),
           {.position = {0, kDiscRadius + 0.5f, -0.56f}})
      .Add<Flapper>(disc);

  Wheel::Parts parts{.wheelObject = disc, .particles = AddStopConfetti(root), .miniGameType = tools.game};
  for (int i = 0; i < Wheel::kSliceCount; ++i) {
    Prize prize = design.prizes[i];
    // With no items on offer, an item slice pays money and keeps its number: the soft wheel's
    // {100, Item1} becomes a plain 100. The biggest prize keeps its kind.
    if (tools.items.empty() && prize.kind != BiggestMoney) prize.kind = NormalMoney;
    const Vec3 euler(0, 0, Wheel::AngleOfSlice(i));
    // The offset is turned by the slice's own angle. Slice 1, at -30 degrees, lands at about
    // (0.85, 1.47), and its content stands upright once it is at the top.
    Node& slice =
        disc.AddChild("Slice", {.position = FromEuler(euler) * Vec3(0, kPrizeRadius, -0.13f), .euler = euler});
    parts.slices[i] = AddSlice(slice, prize, tools, showman.PrizeSpot());
  }
  return parts;
}

/// The lights race while the wheel spins and flash when it stops, and the showman joins in.
template <class AnyWheel>
AnyWheel& Enliven(AnyWheel& wheel, Showman& showman) {
  auto& lights = wheel.GetNode().template Get<ChasingLights>();
  wheel.SpinStarted.Connect(lights, [&lights] { lights.StepsPerSecond = kRacingLights; });
  // Any of the six slices may be the one that stops, so the lights listen to them all.
  for (const Ref<Slice>& slice : wheel.Slices()) {
    slice->Presenting.Connect(lights, [&lights] {
      lights.StepsPerSecond = kCalmLights;
      lights.Flash(1.4f);
    });
  }
  showman.Attend(wheel);
  return wheel;
}

Node& AddHubCap(Node& root, Color color) {
  // The mesh is built unpainted and the colour is given beside it, so one shape serves both the
  // green cap and the red.
  return AddTrim(root, "HubCap", CachedMesh([] { return Facing(Rod(0.6f, 0.2f, 0.08f, 28)); }),
                 {.position = {0, 0, -0.34f}}, {.color = color});
}

Text3D& AddHubText(Node& cap, std::string text, float size) {
  return cap.AddChild("Text", {.position = kBack * 0.12f})
      .Add<Text3D>({.text = std::move(text), .style = {.size = size, .outline = 0.13f}});
}

}  // namespace

SoftWheel& BuildSoftWheel(Node& root, Showman& showman, const Tools& tools) {
  const Wheel::Parts parts = AddParts(root, kSoft, showman, tools);
  Node& cap = AddHubCap(root, kGoGreen);
  // The text is empty until `SetRemainingText` fills it, which the manager has done before the
  // wheel grows in.
  const SoftWheel::Counter counter{AddHubText(cap, "", 0.58f), cap.Get<MeshRenderer>(), {.color = kGoGreen}, {}};
  return Enliven(root.Add<SoftWheel>(parts, counter), showman);
}

RewardedWheel& BuildMegaWheel(Node& root, Showman& showman, const Tools& tools) {
  const Wheel::Parts parts = AddParts(root, kMega, showman, tools);
  Node& cap = AddHubCap(root, kRed);
  AddHubText(cap, "MEGA", 0.4f);
  Node& rays = AddModel(root, "Rays", CachedMesh(Rays), {.position = kForward * 0.3f});

  const auto glow = [&rays](float amount) { rays.Get<MeshRenderer>().Materials.front().glow = amount; };
  Clip shine(1.2f);
  // A star of 24 points looks the same after 360 / 24 = 15 degrees, so the loop can jump back from
  // 15 to 0 unseen. Scale and glow also end on the values they began with. Another number of
  // points needs another angle here.
  shine.Euler(rays, {{0, kZero}, {1.2f, {0, 0, 15}}})
      .Scale(cap, Curve{{0, 1}, {0.6f, 1.12f, Ease::InOutSine}, {1.2f, 1, Ease::InOutSine}})
      .Float(glow, {{0, 0.2f}, {0.6f, 0.9f, Ease::InOutSine}, {1.2f, 0.2f, Ease::InOutSine}})
      .Looping();
  auto& animator = root.Add<Animator>();
  // The state takes its speed from this parameter, so it must start at 1 for the clip to run at
  // its normal pace.
  animator.AddFloat(kDirection, 1);
  animator.AddState(RewardedWheel::kShineState, shine).SpeedFrom(kDirection);
  return Enliven(root.Add<RewardedWheel>(parts, animator), showman);
}

}  // namespace zestivo::wheel_of_fortune
