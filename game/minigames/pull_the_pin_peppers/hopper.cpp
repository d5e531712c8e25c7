/*
 * Turns a Layout into the visible case and its physics. The same rails give the timber its boxes
 * and the colliders their shape, so what is seen and what things bounce off agree. AddHopper()
 * makes the woodwork the parent node and hangs the back, the glints, the gears and the colliders
 * under it. Nothing here moves but the gears.
 */
#include "game/minigames/pull_the_pin_peppers/hopper.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/pull_the_pin_peppers/bottleneck.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

using namespace art;

// Half the thickness of the timber, and also the radius of the wall colliders.
constexpr float kWallRadius = 0.16f;
constexpr float kDepth = 1.05f;
constexpr Color kTimber = Color::Hex(0xB9652E);

// This overload hides the one in the enclosing namespace, so the call has to name that namespace.
std::vector<Rail> RailsOf(const Layout& layout) {
  return pull_the_pin_peppers::RailsOf(layout.hull, layout.saddle, layout.dividers);
}

Shape Woodwork(const Layout& layout) {
  Shape frame;
  for (const Wall& wall : WallsOf(RailsOf(layout))) {
    frame += Box({wall.Length(), 2 * kWallRadius, kDepth}, 0.09f)
                 .Painted(kTimber, kSatin)
                 .Placed(wall.Middle(), wall.Euler());
  }
  // Covers the joint where two boxes meet at an angle, and the open ends of rails. It is modelled
  // upright and turned so that its steel cap faces the camera, at negative z.
  const Shape peg = (Rod(0.23f, kDepth + 0.08f, 0.07f, 12).Painted(kTimber.Lighter(0.18f), kSatin) +
                     Ellipsoid({0.11f, 0.07f, 0.11f}, 8).Painted(kSteel).Moved({0, kDepth / 2 + 0.04f, 0}))
                        .Turned({-90, 0, 0});
  for (const Rail& rail : RailsOf(layout)) {
    for (const Vec2& corner : rail) frame += peg.Moved({corner, 0});
  }
  return frame;
}

// The arrows point down and sit on the band's front face: half of its depth, kDepth + 0.36, is
// kDepth / 2 + 0.18.
Shape Nozzle(Vec2 spout, Color paint) {
  const Shape band = Box({2.25f, 0.5f, kDepth + 0.36f}, 0.16f, 2).Painted(paint);
  const Shape arrow = Extrusion(RoundCorners({{-0.24f, 0.13f}, {0.24f, 0.13f}, {0, -0.17f}}, 0.07f), 0.08f, 0.02f);
  return (band + arrow.Moved({-0.6f, 0, -kDepth / 2 - 0.18f}).Repeated(3, kRight * 0.6f)).Moved({spout, 0});
}

Shape Nozzles(const Layout& layout) {
  return Nozzle(layout.Spout(layout.kidSide), kGreen) + Nozzle(layout.Spout(layout.BinSide()), kSlate);
}

// Hull and saddle are joined into one closed outline, and the two joining edges run across the
// spouts. In Goblet() they go from (3.6, 5.4) to (2, 5.4) and from (-0.6, 5.4) back to (-2.2,
// 5.4). This relies on both rails keeping their clockwise order.
Shape BackPanel(const Layout& layout) {
  Rail outline = layout.hull;
  outline.insert(outline.end(), layout.saddle.begin(), layout.saddle.end());
  const auto tint = [](Vec3 p) { return Lerp(Color::Hex(0x9FE3F5), Color::Hex(0xD2F6FF), InverseLerp(5, 13, p.y)); };
  return Extrusion(outline, 0.1f).Moved({0, 0, kDepth / 2}).PaintedBy(tint, 0);
}

/// Streaks of light stand for the pane, which would be costly to draw whole.
Shape Glints(const Layout& layout) {
  const Shape streaks =
      Extrusion(RoundCorners({{-0.1f, -0.6f}, {0.1f, -0.6f}, {0.1f, 0.6f}, {-0.1f, 0.6f}}, 0.1f), 0.02f, 0.005f);
  const Shape glint = streaks + streaks.Scaled({0.45f, 0.65f, 1}).Moved({0.26f, 0, 0});
  Shape glints;
  for (const Vec2& place : layout.glints) glints += glint.Placed({place, -kDepth / 2}, {0, 0, -38});
  return glints;
}

Shape Cog() {
  constexpr int kTeeth = 9;
  std::vector<Vec2> outline;
  // Four points make a tooth: two on the rim at radius 1, then two in the gap at 0.76. Nine teeth
  // give 36 points, 10 degrees apart.
  for (int i = 0; i < 4 * kTeeth; ++i) {
    const float angle = kTau * i / (4 * kTeeth);
    outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * (i % 4 < 2 ? 1 : 0.76f));
  }
  return Extrusion(outline, 0.24f, 0.05f).Painted(kSteel) +
         Torus(0.48f, 0.09f, 16, 6).Painted(kSlate.Lighter(0.35f)).Placed(kBack * 0.1f, {90, 0, 0}) +
         Ball(0.2f, 10).Painted(kRed);
}

void AddGears(Node& hopper, const Layout& layout) {
  // The cog has a radius of 1, so the scale is the gear's radius. Speed and direction come from x:
  // a gear at 2.9 turns by 29 degrees a second and one at -2.5 by 25 the other way.
  for (const Gear& gear : layout.gears) {
    AddModel(hopper, "Gear", CachedMesh(Cog),
             {.position = {gear.x, gear.y, kDepth / 2 + 0.3f}, .scale = Vec3(gear.radius)})
        .Add<Spin>({.degreesPerSecond = 10 * gear.x, .axis = kForward});
  }
}

void AddColliders(Node& hopper, const Layout& layout) {
  AddWallColliders(hopper, RailsOf(layout), kWallRadius);
  // The saddle runs from the right spout to the left one, so its last but one point is the top of
  // the left lip and its second point that of the right lip. For Goblet() these are 5.9 and 7. A
  // saddle needs at least two points for this.
  AddThroat(hopper, layout.Spout(Side::Left).x, layout.saddle.rbegin()[1].y).Add<Bottleneck>();
  AddThroat(hopper, layout.Spout(Side::Right).x, layout.saddle[1].y).Add<Bottleneck>();
}

}  // namespace

void AddHopper(Node& level, const Layout& layout) {
  // The layout's address goes along with each builder, so the layout should be one that stays in
  // place, as those of Layouts() do.
  Node& hopper = AddModel(level, "Hopper", CachedMesh([&] { return Woodwork(layout) + Nozzles(layout); }, &layout));
  AddModel(hopper, "Back", CachedMesh([&] { return BackPanel(layout); }, &layout), {}, {.glow = 0.6f});
  AddTrim(hopper, "Glints", CachedMesh([&] { return Glints(layout); }, &layout), {},
          {.color = kWhite.WithAlpha(0.6f), .blend = Blend::Alpha, .lit = false});
  AddGears(hopper, layout);
  AddColliders(hopper, layout);
}

}  // namespace zestivo::pull_the_pin_peppers
