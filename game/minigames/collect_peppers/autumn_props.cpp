/*
 * Builds garden props from lathed, patched and ellipsoid parts, and the particle settings for
 * loose leaves. The maple leaf is the shared piece: the pile scatters painted copies of it over a
 * mound, and the flying leaves use its cached mesh with the same colors.
 */
#include "game/minigames/collect_peppers/autumn_props.h"

#include "game/art/effects/particle_looks.h"
#include "game/art/palette.h"
#include "game/art/shapes/solids.h"

namespace zestivo::collect_peppers {

using namespace art;

Shape Pumpkin(Color skin) {
  constexpr int kRibs = 8;
  // |cos(4 * angle)| peaks 8 times a turn. With 4 columns to a rib the values run 1, 0.71, 0,
  // 0.71, so crests and grooves both fall on vertices.
  const auto rib = [](float angle) { return std::abs(std::cos(angle * kRibs / 2)); };
  const Shape body = Patch(kRibs * 4, 8, [&](float u, float v) {
    // At v = 1 the sine can round to just below zero, and std::pow of a negative base to 0.8 is
    // NaN, so the two ends are set outright.
    const float out = v <= 0 || v >= 1 ? 0 : std::pow(std::sin(kPi * v), 0.8f);
    const float radius = out * (0.86f + 0.14f * rib(kTau * u));
    // The poles sit at 0.13 and 1.23, while the ring at v = 0.125 goes down to about 0.04. That
    // leaves a dimple below and another above, where the stalk stands.
    const float y = 0.68f - std::cos(kPi * v) * (0.55f + 0.3f * out);
    return Vec3(std::cos(kTau * u) * radius, y, std::sin(kTau * u) * radius);
  });
  const Shape stalk =
      Tube({{0, 1.2f, 0}, {0.03f, 1.52f, 0}, {0.2f, 1.72f, 0}}, {0.2f, 0.11f, 0.1f}, {.sides = 6, .steps = 2});
  return body.PaintedBy([&](Vec3 p) { return skin.Darker(0.16f * (1 - rib(std::atan2(p.z, p.x)))); }, 0.6f) +
         stalk.Painted(kStem, kSatin);
}

Shape FlowerPot(Color petals) {
  constexpr Color kClay = Color::Hex(0xEB9468);
  const Shape pot = Lathe(
      {{0.5f, 0, 0, kClay}, {0.68f, 0.85f}, {0.8f, 0.86f, 0, kClay.Lighter(0.2f)}, {0.8f, 1.2f, 0.08f}, {0, 1.2f}}, 12);
  const Shape bloom = Extrusion(RoundCorners(StarOutline(6, 0.42f, 0.16f), 0.12f, 1), 0.05f, 0)
                          .Turned({90, 0, 0})
                          .Painted(petals, kMatte) +
                      Ball(0.12f, 6).Painted(kYellow, kSatin);
  return pot.WithGloss(kSatin) + Ellipsoid({0.68f, 0.5f, 0.68f}, 8).Painted(kStem, kMatte).Moved({0, 1.25f, 0}) +
         bloom.Placed({0, 1.66f, -0.52f}, {-35, 0, 0}).Ringed(4) + bloom.Moved({0, 1.9f, 0});
}

Shape Toadstool() {
  const Shape stalk = Lathe({{0.3f, 0}, {0.2f, 0.85f}}, 8).Painted(kPorcelain, kSatin);
  const Shape cap = Ellipsoid({0.72f, 0.42f, 0.72f}, 12).Painted(kBlush).Moved({0, 0.95f, 0});
  const Shape spot = Ellipsoid({0.13f, 0.05f, 0.13f}, 6).Painted(kPorcelain);
  // The tilt follows the cap: 0.31 above its middle and 0.46 out, the ellipsoid's normal leans
  // about 27 degrees from upright.
  return stalk + cap + spot.Moved({0, 1.36f, 0}) + spot.Placed({0, 1.26f, -0.46f}, {-27, 0, 0}).Ringed(5);
}

Shape MapleLeaf() {
  constexpr Vec2 kRightHalf[] = {{0, 0.6f},      {0.17f, 0.32f},  {0.16f, 0.14f}, {0.5f, 0.24f},
                                 {0.3f, -0.08f}, {0.38f, -0.28f}, {0, -0.3f}};
  MeshData fan;
  fan.vertices.push_back({.position = kZero, .normal = -kForward, .gloss = 0});
  for (const Vec2& point : kRightHalf)
    fan.vertices.push_back({.position = {point, 0}, .normal = -kForward, .gloss = 0});
  // Seven outline points give six triangles round the middle vertex. Each point has to be in plain
  // view of the middle, or triangles would overlap; the first and last lie on x = 0, where the two
  // halves meet.
  for (uint32_t i = 1; i < std::size(kRightHalf); ++i) fan.AddTriangle(0, i, i + 1);
  return Shape(fan).Paired();
}

Shape LeafPile(Vec3 radii, int leaves) {
  constexpr float kGoldenAngle = 2.4f;
  // Seeded with the leaf count, so the same count gives the same scatter each time.
  RandomStream random(leaves);
  Shape pile = Ellipsoid(radii, 14).Painted(kLeafColors[1].Darker(0.12f), 0);
  for (int i = 0; i < leaves; ++i) {
    // Equal steps in height cover equal areas of a ball, so the leaves spread evenly over the
    // upper half. Four leaves sit at 0.125, 0.375, 0.625 and 0.875.
    const float up = (i + 0.5f) / leaves;
    const float out = std::sqrt(1 - up * up);
    const Vec3 onBall(out * std::cos(kGoldenAngle * i), up, out * std::sin(kGoldenAngle * i));
    // Dividing by the radii turns the point on the ball into the ellipsoid's normal; the upward
    // share and the random one then keep the leaves from lying too neatly.
    const Vec3 facing = Normalized(Normalized(onBall / radii) + 0.6f * kUp + 0.3f * random.InSphere());
    const Quat lie = FromToRotation(-kForward, facing) * AngleAxis(random.Range(0, 360), kForward);
    pile += MapleLeaf()
                .Painted(kLeafColors[random.Int(0, std::size(kLeafColors))], 0)
                .Transformed(ComposeMatrix(onBall * radii + facing * 0.15f, lie, Vec3(random.Range(1.3f, 1.8f))));
  }
  return pile;
}

ParticleSettings FlyingLeaves() {
  return {.angle = {0, 360},
          .spin = {120, 260},
          .color = OneOf({kLeafColors[0], kLeafColors[1], kLeafColors[2], kLeafColors[3]}),
          .sizeOverLife = PopAndShrink(0.15f, 0.75f),
          .gravity = kDown * 2.0f,
          .drag = 1.5f,
          .flutter = 1.2f,
          .look = {.mesh = CachedMesh(MapleLeaf),
                   .material = {.gloss = 0, .glow = 0.6f, .doubleSided = true},
                   .facing = ParticleFacing::Tumbling}};
}

}  // namespace zestivo::collect_peppers
