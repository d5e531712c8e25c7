/*
 * Models the blender from simple solids and animates it, its liquids and their effects. AddBlender
 * nests the nodes so that the motions add up without overwriting each other: Motor shakes the
 * rumble node, the animator scales the shell below it, and the hinge below that swings the lid.
 * Liquids and effects hang from a shell too, and LiquidSurface reads a liquid's blend weight to
 * keep the effects on its top. The liquids and the measure marks take their radius from
 * JarRadiusAt, so they follow the slope of the glass.
 */
#include "game/minigames/blend_game/blender.h"

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"

namespace zestivo::blend_game {
namespace {

using namespace art;

// The glass starts 0.04 below the top of the steel collar in Base, at 1.42, so no gap shows
// between them.
constexpr float kJarBottom = 1.38f;
constexpr float kInnerBottomRadius = 1.04f;
constexpr float kInnerTopRadius = 1.3f;
constexpr float kWall = 0.08f;
/// The lid flips up about a hinge on the handle's side of the rim, which the camera sees side on.
constexpr Vec3 kHinge{kInnerTopRadius + kWall + 0.14f, kJarTop + 0.08f, 0};
// Wider than the rim's outer edge, 1.34 + 0.06 = 1.4, so the closed lid overhangs it.
constexpr float kLidRadius = 1.46f;
/// Degrees about +z, which lift the far side of the lid.
constexpr float kLidOpen = -33;
// Both speeds are in degrees a second: four turns a second while blending, one turn in nine
// seconds at rest.
constexpr float kSpinFast = 1440;
constexpr float kSpinIdle = 40;

// The profile runs from the axis at the bottom, out and up the wall, and back to the axis at 1.42.
// The dial and buttons sit on the -z side, which faces the camera; the dial's -74 degrees lean it
// back roughly with the sloping wall.
Shape Base(Color body) {
  const Shape shell = Lathe({{0, 0, 0, body.Darker(0.25f)},
                             {1.5f, 0, 0.05f},
                             {1.5f, 0.1f, 0, body},
                             {1.52f, 0.2f, 0.1f},
                             {1.3f, 1.15f, 0.22f},
                             {1.16f, 1.18f, 0, kSteel},
                             {1.16f, 1.42f, 0.05f},
                             {0.9f, 1.42f},
                             {0, 1.42f}},
                            32);
  const Shape dial = Rod(0.34f, 0.16f, 0.06f, 20).Painted(kPorcelain) +
                     Box({0.08f, 0.06f, 0.26f}, 0.03f).Painted(body.Darker(0.3f)).Moved({0, 0.09f, 0.05f});
  const Shape button = Ellipsoid({0.16f, 0.16f, 0.09f}, 10);
  return shell + dial.Placed({0, 0.62f, -1.38f}, {-74, 0, 0}) +
         button.Painted(kGoGreen).Moved({-0.72f, 0.55f, -1.24f}) + button.Painted(kRed).Moved({0.72f, 0.55f, -1.24f}) +
         Ellipsoid({0.24f, 0.08f, 0.24f}, 10).Painted(kSlate, kSatin).Moved({0.95f, 0.04f, -0.95f}).Ringed(4);
}

Shape Handle(Color body) {
  const float side = kInnerTopRadius + kWall;
  // Both ends lie a little inside the glass's outer radius, 1.23 against about 1.34 at the upper
  // one, so the grip joins the jar without a gap.
  const Shape grip = Tube({{side - 0.15f, 4.3f, 0},
                           {side + 0.55f, 4.05f, 0},
                           {side + 0.5f, 2.6f, 0},
                           {kInnerBottomRadius + kWall - 0.05f, 1.95f, 0}},
                          {0.17f, 0.2f, 0.2f, 0.15f}, {.sides = 12, .steps = 6});
  // The bracket carries the hinge's middle knuckle from the top of the grip to the rim.
  const Shape bracket = Box({0.32f, 0.56f, 0.5f}, 0.1f).Moved({side + 0.06f, kJarTop - 0.24f, 0});
  const Shape knuckle = Rod(0.13f, 0.24f, 0.03f, 12).Turned({90, 0, 0}).Moved(kHinge);
  // The pin's head shows on the end that faces the camera.
  const Shape pin = Rod(0.075f, 0.05f, 0.02f, 12).Turned({90, 0, 0}).Moved(kHinge - Vec3(0, 0, 0.32f));
  return (grip + bracket).Painted(body) + (knuckle + pin).Painted(kSteel, kSatin);
}

/// Only the outside of the glass: a drawing pays for every see-through layer, and one reads as well as two.
Shape Jar() {
  const Shape glass = Lathe({{kInnerBottomRadius + kWall, kJarBottom}, {kInnerTopRadius + kWall, kJarTop}}, 32);
  // Measure marks, printed on the glass.
  Shape marks;
  for (int mark = 0; mark < 4; ++mark) {
    // The marks stand at 2.3, 2.85, 3.4 and 3.95, long and short by turns, and their depth follows
    // the jar's radius at each height.
    const float y = 2.3f + 0.55f * mark;
    marks += Box({mark % 2 ? 0.22f : 0.38f, 0.05f, 0.02f}, 0.02f).Moved({-0.55f, y, -JarRadiusAt(y) - kWall - 0.01f});
  }
  return glass.Painted(kWhite) + marks.Painted(kPorcelain);
}

Shape Rim() {
  return Torus(kInnerTopRadius + kWall / 2, 0.06f, 32, 8).Painted(Color::Hex(0xEFFCFF)).Moved({0, kJarTop, 0});
}

Shape Blade() {
  const Shape wing = Ellipsoid({0.62f, 0.05f, 0.16f}, 10).Moved({0.5f, 0, 0});
  return Rod(0.16f, 0.34f, 0.05f).Moved({0, -0.14f, 0}).Painted(kSlate, kSatin) +
         (wing.Turned({14, 0, 0}) + wing.Turned({-14, 90, 0}) + wing.Turned({14, 180, 0}) + wing.Turned({-14, 270, 0}))
             .Painted(kSteel) +
         Ball(0.12f, 10).Painted(kSteel).Moved({0, 0.06f, 0});
}

/// Built about its hinge: the strap and the outer knuckles ride the hinge, the tab on the far side is where a thumb
/// lifts it, and the seal under it shows once it is open.
Shape Lid(Color body) {
  const Shape cap = Lathe({{0, -0.04f, 0, body},
                           {kLidRadius, -0.04f, 0.04f},
                           {kLidRadius + 0.02f, 0.2f, 0.08f},
                           {0.55f, 0.3f, 0.1f},
                           {0.34f, 0.32f, 0, kPorcelain},
                           {0.3f, 0.6f, 0.14f},
                           {0, 0.62f}},
                          32);
  // The seal's widest radius, 1.3 - 0.07 = 1.23, stays within the rim's inner edge at 1.28, so it
  // can drop into the jar.
  const Shape seal =
      Lathe({{0, -0.17f}, {kInnerTopRadius - 0.1f, -0.17f, 0.05f}, {kInnerTopRadius - 0.07f, -0.04f}}, 32)
          .Painted(Lerp(kPorcelain, kSteel, 0.5f), kSatin);
  const Shape strap = Box({0.42f, 0.14f, 0.58f}, 0.06f).Moved({kLidRadius - 0.12f, 0.1f, 0});
  // Set 0.21 to either side, these start at 0.21 - 0.085 = 0.125 and so clear the handle's middle
  // knuckle, which ends at 0.12.
  const Shape knuckle = Rod(0.13f, 0.17f, 0.04f, 12).Turned({90, 0, 0});
  const Shape tab = Ellipsoid({0.3f, 0.09f, 0.34f}, 12).Moved({-kLidRadius - 0.08f, 0.06f, 0});
  // The parts above are laid out with the jar's top at y = 0, where the hinge is at (1.52, 0.08,
  // 0). Moving everything by its negative puts the hinge at the origin, so turning the hinge node
  // swings the lid about the pin.
  const Vec3 hinge = kHinge - Vec3(0, kJarTop, 0);
  return (cap + seal + (strap + tab).Painted(body) +
          (knuckle.Moved(hinge + Vec3(0, 0, 0.21f)) + knuckle.Moved(hinge - Vec3(0, 0, 0.21f))).Painted(body))
      .Moved(-hinge);
}

// The number of profile points and segments must not depend on the heights, because AddLiquid uses
// two of these bands as the two ends of one blend shape. The top is a shallow dish, 0.04 above
// `to` near the wall and 0.06 below it in the middle.
Shape LiquidBand(float from, float to, float inset, Color color) {
  const float r0 = JarRadiusAt(from) - inset;
  const float r1 = JarRadiusAt(to) - inset;
  return Lathe({{0, from}, {r0, from}, {r1, to}, {r1 - 0.25f, to + 0.04f}, {0, to - 0.06f}}, 32)
      .Painted(color, kGlossy);
}

/// A spiral of lighter juice on the top of a liquid.
Shape Swirl(Color color) {
  return Patch(28, 8,
               [](float u, float v) {
                 const float angle = u * 2 * kPi;
                 const float radius = 0.05f + 0.9f * v;
                 return Vec3(radius * std::cos(angle), 0.02f * (1 - v), radius * std::sin(angle));
               })
      .PaintedBy(
          [color](Vec3 p) {
            const float radius = std::hypot(p.x, p.z);
            // Doubling the angle gives two arms and still meets itself where atan2 jumps from pi
            // to -pi, which a fractional factor would not; the radius term bends the arms into a
            // spiral.
            const float arm = std::sin(std::atan2(p.z, p.x) * 2 + radius * 9);
            return Lerp(color, kWhite, 0.35f * SmoothStep(0.2f, 0.9f, arm) * (1 - radius));
          },
          kGlossy);
}

// The hinge and the shell are driven by separate tracks, so the lid can swing without touching the
// body's scale. Nothing follows "Open" by itself: the lid stays up until "Close" or "Finish" is
// triggered.
Animator& AddLidAnimator(Node& node, Node& hinge, Node& shell) {
  auto& animator = node.Add<Animator>();
  animator.AddState("Closed");
  const auto open = [](float share) { return Vec3(0, 0, kLidOpen * share); };
  // Each cut sets it off again: it flies past open, drops back and settles, as if on a spring.
  animator.AddState("Open", Clip(0.45f).Euler(hinge, {{0, open(1)},
                                                      {0.08f, open(1.2f), Ease::OutQuad},
                                                      {0.2f, open(0.88f), Ease::InOutQuad},
                                                      {0.32f, open(1.05f), Ease::InOutQuad},
                                                      {0.45f, open(1), Ease::OutQuad}}));
  // The clip begins with the lid already shut and adds only two small bounces, of about 4 degrees
  // and 1 degree.
  animator
      .AddState("Closing",
                Clip(0.35f).Euler(
                    hinge, {{0, kZero}, {0.12f, open(0.12f)}, {0.22f, kZero}, {0.3f, open(0.03f)}, {0.35f, kZero}}))
      .Then("Closed");
  // Holding the hinge at zero shuts the lid even if the win comes while it is open. The squash and
  // the stretch roughly keep the volume: 1.08 * 0.88 * 1.08 is about 1.03.
  animator.AddState("Finished", Clip(0.9f)
                                    .Euler(hinge, {{0, kZero}})
                                    .Scale(shell, {{0, kOne},
                                                   {0.15f, Vec3(1.08f, 0.88f, 1.08f), Ease::OutQuad},
                                                   {0.4f, Vec3(0.95f, 1.1f, 0.95f), Ease::OutQuad},
                                                   {0.9f, kOne, Ease::OutBack}}));
  animator.AnyState().OnTrigger("Finish", "Finished", 0.1f);
  animator.AnyState().OnTrigger("Open", "Open", 0.1f);
  animator.AnyState().OnTrigger("Close", "Closing", 0.15f);
  return animator;
}

}  // namespace

// Heights outside the jar are clamped: below 1.5 the radius is 1.04, above 4.75 it is 1.3, and
// halfway up, at 3.125, it is 1.17.
float JarRadiusAt(float height) {
  return Lerp(kInnerBottomRadius, kInnerTopRadius, Clamp01((height - kJarFloor) / (kJarTop - kJarFloor)));
}

Blender AddBlender(Node& node, Color body) {
  // Two nodes are called "Blade": this one has only the collider, and the one under the shell only
  // the mesh, so neither spin nor shake moves the trigger contact.
  node.AddChild("Blade", {.position = kBladeCenter}).Add<BoxCollider>({.size = kBladeSize});
  Node& rumble = node.AddChild("Rumble");
  Node& shell = rumble.AddChild("Shell");
  // The colour is baked into the mesh and so has to be part of the cache key as well.
  AddModel(shell, "Body", CachedMesh([body] { return Base(body) + Handle(body) + Rim(); }, body));
  Node& blade = AddModel(shell, "Blade", CachedMesh(Blade), {.position = kBladeCenter});
  AddTrim(shell, "Jar", CachedMesh(Jar), {}, Glass(Color::Hex(0xE8FBFF), 0.26f));
  Node& hinge = shell.AddChild("Hinge", {.position = kHinge});
  AddModel(hinge, "Lid", CachedMesh([body] { return Lid(body); }, body));
  node.Add<Motor>({.blade = blade, .rumble = rumble});
  return {AddLidAnimator(node, hinge, shell), shell};
}

MeshRenderer& AddLiquid(Node& shell, int layer, float from, Color color) {
  const MeshPtr mesh = Cached(
      [&] {
        // Each further layer is 0.012 narrower, so the walls of overlapping liquids do not
        // coincide.
        const float inset = 0.03f + 0.012f * layer;
        // At weight 0 the liquid is a disc 0.02 thick, and at weight 1 it reaches 4.3. From 1.5, a
        // weight of 0.5 puts the top at (1.52 + 4.3) / 2 = 2.91.
        auto made = std::make_shared<Mesh>(LiquidBand(from, from + 0.02f, inset, color).Data());
        made->AddBlendShape("Full", LiquidBand(from, kLiquidTop, inset, color).Data());
        return MeshPtr(made);
      },
      layer, from, color);
  Node& node = AddModel(shell, "Liquid", mesh, {.active = false});
  return node.Get<MeshRenderer>();
}

std::pair<Node&, Node&> AddLiquidEffects(Node& shell, MeshRenderer& liquid, float from, Color color) {
  // These heights must match the two ends of the mesh in AddLiquid, or the effects would drift off
  // the surface as it rises.
  const LiquidSurface::Settings surface{.liquid = liquid, .empty = from + 0.02f, .full = kLiquidTop};

  Node& swirl = shell.AddChild("Swirl", {.active = false});
  swirl.Add<LiquidSurface>(surface);
  AddTrim(swirl, "Spiral", CachedMesh([color] { return Swirl(color); }, color), {.position = {0, -0.03f, 0}})
      .Add<Spin>({.degreesPerSecond = -160});
  swirl.AddChild("Bubbles", {.euler = kPointingUp})
      .Add<ParticleEmitter>({.rate = 5,
                             .shape = EmitterShape::Cone(25, 0.7f),
                             .lifetime = {0.5f, 0.9f},
                             .speed = {0.1f, 0.3f},
                             .size = {0.08f, 0.16f},
                             .color = Lerp(color, kWhite, 0.55f),
                             .sizeOverLife = PopAndShrink(0.2f, 0.8f),
                             .look = PuffLook()});

  Node& spray = shell.AddChild("Spray", {.active = false});
  spray.Add<LiquidSurface>(surface);
  ParticleEmitter& drops = AddSpray(spray, color, {.euler = kPointingUp, .scale = 0.5f, .reach = 0.4f});
  drops.Options.rate = 10;
  return {swirl, spray};
}

void Motor::OnUpdate() {
  const bool running = _controller && _controller->ButtonDown() && !_controller->Finished();
  const float goal = running ? kSpinFast : kSpinIdle;
  // Closes a share of the gap each frame: at 1/60 s that is a tenth, so 40 goes to 180 on the way
  // to 1440. The clamp keeps a frame longer than 1/6 s from overshooting.
  _degreesPerSecond += (goal - _degreesPerSecond) * Clamp01(Time::Delta() * 6);
  _settings.blade->TurnLocally({0, _degreesPerSecond * Time::Delta(), 0});
  _time += Time::Delta();
  const float shake = running ? 0.018f : 0;
  // The unequal rates keep the shake from tracing a plain circle. On release it stops at once,
  // while the blade winds down.
  _settings.rumble->SetLocalPosition({shake * std::sin(_time * 71), 0, shake * std::cos(_time * 53)});
}

void LiquidSurface::OnLateUpdate() {
  const float weight = _settings.liquid->BlendWeight(0);
  // This overwrites the whole local position, so any offset belongs on a child node, as with the
  // spiral.
  GetNode().SetLocalPosition({0, Lerp(_settings.empty, _settings.full, weight), 0});
}

}  // namespace zestivo::blend_game
