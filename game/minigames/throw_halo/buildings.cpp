/*
 * Builds the distant scenery out of painted boxes, arches, capsules and turned profiles. Arch,
 * Opening and Block are the shared parts from which the house and the church are put together,
 * while the tower, fence and mesa are shaped directly. Fronts lie near z = 0, so a negative z
 * brings a detail forward.
 */
#include "game/minigames/throw_halo/buildings.h"

#include "game/art/palette.h"
#include "game/art/shapes/solids.h"

namespace zestivo::throw_halo {

using namespace art;

namespace {

constexpr Color kBeam = Color::Hex(0xB9713F);
constexpr Color kGloom = Color::Hex(0x6B4A78);

/// A round-topped slab on y = 0.
Shape Arch(Vec2 size, float depth, Color color) {
  // The top is a half circle as wide as the slab, so the height must be at least half the width. A
  // 1 by 2 slab has its circle centred at y = 1.5.
  const float radius = size.x / 2;
  std::vector<Vec2> outline{{-radius, 0}, {radius, 0}};
  // Carries the outline on from the right foot, over the top to the left side, in nine points.
  for (int i = 0; i <= 8; ++i)
    outline.emplace_back(radius * std::cos(i * kPi / 8), size.y - radius + radius * std::sin(i * kPi / 8));
  return Extrusion(outline, depth).Painted(color, kMatte);
}

Shape Opening(Vec2 size, Color frame, Color inside) {
  // The frame is 0.11 wider on each side. Lowering it by 0.09 leaves 0.11 of its extra height
  // above and 0.09 below, a nearly even border. The differing depths keep the two faces out of one
  // plane.
  return Arch(size + Vec2(0.22f, 0.2f), 0.12f, frame).Moved(kDown * 0.09f) + Arch(size, 0.18f, inside);
}

Shape Block(Vec3 size, Color wall) {
  // Sinks the block 0.15 into the ground and puts its front at z = 0, so its top is at size.y -
  // 0.15.
  return Box(size, 0.22f, 2)
      .Moved({0, size.y / 2 - 0.15f, size.z / 2})
      .PaintedBy([&](Vec3 p) { return Lerp(wall.Darker(0.06f), wall.Lighter(0.12f), p.y / size.y); }, 0);
}

}  // namespace

Shape AdobeHouse(Vec2 size, Color wall, Color woodwork) {
  // A wall 4 wide gets six beams, from x = -1.5 to 1.5. They are spaced at 0.6 but counted at
  // 0.65, so the row stays within the wall.
  const int beams = static_cast<int>(size.x / 0.65f);
  const Shape roofBeams = Capsule(kZero, {0, 0, -0.3f}, 0.1f, 6)
                              .Painted(kBeam, kMatte)
                              .Moved({-0.3f * (beams - 1), size.y - 0.6f, 0})
                              .Repeated(beams, {0.6f, 0, 0});
  const Shape loft =
      Block({size.x * 0.55f, 1.4f, 1.4f}, wall) + Opening({0.4f, 0.5f}, woodwork, kGloom).Moved(kUp * 0.45f);
  // The loft's base lies 0.2 below the top of the main block, so no gap shows between them.
  return Block({size, 2.2f}, wall) + roofBeams + loft.Moved({size.x * 0.16f, size.y - 0.2f, 0.6f}) +
         Opening({0.75f, 1.35f}, kPorcelain, woodwork).Moved({-size.x * 0.22f, 0, 0}) +
         Opening({0.55f, 0.65f}, woodwork, kGloom).Moved({size.x * 0.24f, 0.65f, 0});
}

Shape Mission() {
  constexpr Color kLime = Color::Hex(0xFFF0DC);
  constexpr Color kTile = Color::Hex(0xF2865A);
  const Shape bell = Lathe({{0, 0}, {0.24f, 0}, {0.15f, 0.14f}, {0.13f, 0.38f, 0.1f}, {0, 0.4f}}, 10).Painted(kYellow);
  const Shape belfry = Opening({0.6f, 0.8f}, kTile, kGloom) + bell.Moved({0, 0.16f, -0.12f});
  const Shape dome =
      Ellipsoid({0.62f, 0.68f, 0.62f}, 12).Painted(kMint, kSatin) + Ball(0.12f, 8).Painted(kYellow).Moved(kUp * 0.74f);
  // The dome's height of 3.55 is the top of the sunken 3.7 block, and z = 0.7 is the middle of its
  // depth.
  const Shape tower = Block({1.4f, 3.7f, 1.4f}, kLime) + belfry.Moved(kUp * 2.3f) + dome.Moved({0, 3.55f, 0.7f}) +
                      Opening({0.3f, 0.6f}, kTile, kGloom).Moved(kUp * 0.9f);
  // Paired applies to the tower alone, not to the whole sum.
  return Block({4, 2.6f, 2}, kLime) + Arch({2.2f, 3.4f}, 0.4f, kLime).Moved({0, 0, 0.1f}) +
         Opening({1.1f, 1.7f}, kTile, kBeam).Moved({0, 0, -0.1f}) + tower.Moved({2.3f, 0, -0.3f}).Paired();
}

Shape WaterTower() {
  // One leaning leg and one diagonal brace are modelled, then repeated round the axis for the four
  // sides.
  const Shape legs = (Capsule({0.8f, 0, 0.8f}, {0.6f, 2.2f, 0.6f}, 0.09f, 6) +
                      Capsule({0.78f, 0.4f, 0.78f}, {-0.63f, 1.9f, 0.63f}, 0.05f, 5))
                         .Ringed(4);
  const Shape tank = Lathe({{0, 2.1f, 0, kWood.Lighter(0.2f)},
                            {1, 2.1f, 0.08f},
                            {1.03f, 2.4f, 0, kSlate.Lighter(0.3f)},
                            {1.04f, 2.52f, 0, kWood.Lighter(0.2f)},
                            {1.04f, 3.05f, 0, kSlate.Lighter(0.3f)},
                            {1.03f, 3.17f, 0, kWood.Lighter(0.2f)},
                            {1, 3.45f, 0, kBlush},
                            {1.25f, 3.45f, 0.06f},
                            {0, 4.3f}},
                           16);
  // Only the legs are painted here, so the tank keeps the colours given in its profile.
  return (legs.Painted(kBeam) + tank).WithGloss(kMatte);
}

Shape RailFence(int posts) {
  constexpr float kSpan = 1.4f;
  // Centres the fence on x = 0: five posts run from -2.8 to 2.8.
  const float half = kSpan * (posts - 1) / 2;
  const Shape rails = Capsule({-half, 0.45f, -0.1f}, {half, 0.45f, -0.1f}, 0.08f, 6).Repeated(2, kUp * 0.45f);
  return (Capsule({-half, 0, 0}, {-half, 1.15f, 0}, 0.12f, 6).Repeated(posts, kRight * kSpan) + rails)
      .Painted(kPorcelain, kMatte);
}

Shape Mesa(float radius, float height, Color air) {
  const Color rust = Lerp(Color::Hex(0xF07F55), air, 0.22f);
  const Color pale = Lerp(Color::Hex(0xFFB580), air, 0.22f);
  // Takes an offset from the radius and a fraction of the height, so the layers keep their
  // proportions at any height. For radius 4 and height 5, (0.25, 0.36) gives radius 4.25 at y =
  // 1.8.
  const auto ring = [&](float out, float up, Color color, float round = 0) {
    return ProfilePoint{radius + out, up * height, round, color};
  };
  return Lathe({ring(1.5f, -0.1f, pale),
                ring(0.25f, 0.36f, rust),
                ring(0.05f, 0.52f, pale),
                ring(0.08f, 0.6f, rust),
                ring(0, 0.78f, pale),
                ring(0.06f, 0.85f, rust),
                ring(0, 1, rust, 0.2f),
                {0, height}},
               18)
      .Warped([](Vec3 p) {
        const float angle = std::atan2(p.x, p.z);
        // Whole-number frequencies let the outline meet itself after a full turn. The factor stays
        // between 0.88 and 1.12.
        const float crag = 1 + 0.07f * std::sin(5 * angle) + 0.05f * std::sin(8 * angle + 1);
        // Depth is also cut to 0.6, while heights are untouched and the layers stay level.
        return p * Vec3(crag, 1, 0.6f * crag);
      })
      .WithGloss(0);
}

}  // namespace zestivo::throw_halo
