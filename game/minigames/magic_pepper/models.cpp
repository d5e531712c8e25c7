/*
 * Models the props of the magic pepper game out of simple solids, each returned as one painted
 * shape. Turned profiles give the round bodies, and details are placed on them by hand or by
 * formula. Several sizes hang on constants that other code can share, such as the spout's tip and
 * the brew's height, so a shape and its constant have to change together.
 */
#include "game/minigames/magic_pepper/models.h"

#include "game/art/palette.h"
#include "game/art/props/fairground.h"
#include "game/art/props/treasure.h"
#include "game/art/shapes/smooth_union.h"
#include "game/art/shapes/solids.h"

namespace zestivo::magic_pepper {

using namespace art;

namespace {

constexpr Color kIron = Color::Hex(0x3E3A5E);

/// A flat star that faces -z.
Shape Sticker(float size, Color color) {
  // Scaling comes last, so the thickness shrinks with the star: at size 0.2 the 0.06 becomes
  // 0.012.
  return Extrusion(RoundCorners(StarOutline(5, 1, 0.5f), 0.18f, 2), 0.06f, 0.02f).Painted(color).Scaled(size);
}

}  // namespace

Shape Flask() {
  // The profile starts and ends on the axis, at radius 0, which closes the glass at both ends.
  const Shape glass = Lathe({{0, 0, 0, kMagic.Darker(0.25f)},
                             {0.42f, 0.04f, 0.2f},
                             {0.62f, 0.42f, 0.25f, kMagic},
                             {0.6f, 0.72f, 0.3f, kMagicPink},
                             {0.24f, 1.02f, 0.1f},
                             {0.2f, 1.08f, 0, kGold},
                             {0.24f, 1.1f, 0.03f},
                             {0.24f, 1.22f, 0.03f},
                             {0.19f, 1.24f, 0, kMagicPink.Lighter(0.3f)},
                             {0.15f, 1.36f},
                             {0, 1.36f}},
                            24);
  const Shape cap = Rod(0.2f, 0.16f, 0.05f, 16).Painted(kGold).Moved({0, 1.42f, 0});
  // The tube has to end at kSpoutTip, because AddBottle shifts the flask by that point to bring
  // the tip onto the node it tilts about.
  const Shape spout =
      Tube({{0, 1.42f, 0}, {0, 1.72f, 0.08f}, {0, 1.82f, 0.34f}, kSpoutTip}, {0.13f, 0.1f, 0.08f, 0.06f}, {.sides = 12})
          .Painted(kGold);
  // A shine on the glass, and a star on the side that shows.
  const Shape shine = Ellipsoid({0.09f, 0.2f, 0.05f}, 8).Painted(kWhite).Placed({-0.3f, 0.56f, -0.5f}, {0, 30, 20});
  return glass + cap + spout + shine + Sticker(0.2f, kGold).Placed({0.1f, 0.42f, -0.6f}, {12, -10, 0});
}

Shape WizardHat() {
  const Shape brim = Lathe({{0.5f, 0}, {1.42f, -0.05f, 0.08f}, {1.4f, 0.04f, 0.06f}, {0.5f, 0.1f}}, 32);
  // The crown bends back towards its tip.
  std::vector<Vec3> path;
  std::vector<float> radii;
  for (int i = 0; i <= 6; ++i) {
    const float t = i / 6.0f;
    // The cube keeps the lower crown nearly straight: halfway up it leans back by only 0.07, at
    // the tip by 0.55.
    path.push_back({0, 0.05f + 1.9f * t, 0.55f * t * t * t});
    // The added 0.06 keeps the tip from shrinking to nothing.
    radii.push_back(0.82f * (1 - t) + 0.06f);
  }
  Shape hat = (brim + Tube(path, radii, {.sides = 20, .steps = 3})).Painted(kRobe, kSatin);
  hat += Torus(0.8f, 0.07f, 28, 6).Painted(kGold).Moved({0, 0.2f, 0});
  hat += Ball(0.14f, 10).Painted(kGold).Moved(path.back() + Vec3(0, 0.05f, 0.02f));
  // Each star is given as its x, its height and its size; the depth is worked out below.
  for (const Vec3& star : {Vec3(-0.35f, 0.7f, 0.18f), Vec3(0.3f, 1.15f, 0.11f), Vec3(0.02f, 0.48f, 0.22f)}) {
    const float height = star.y;
    const float radius = 0.82f * (1 - height / 1.9f) + 0.06f;
    const float across = star.x;
    // Finds the front of a straight cone at that height and x. For the first star the radius is
    // 0.58, so the depth is -sqrt(0.334 - 0.1225), about -0.46. The lower bound of 0.01 keeps the
    // root real for a star set wider than the crown.
    const float depth = -std::sqrt(std::max(0.01f, radius * radius - across * across));
    hat += Sticker(star.z, kGold).Placed({across, height, depth + 0.02f}, {-22, across * -60, 0});
  }
  return hat;
}

Shape Beard() {
  // The middle tufts get smaller as they go down, which draws the beard to a point, and the outer
  // two mirror each other.
  std::vector<Blob> tufts = {{{0, -0.95f, -0.62f}, {0.55f, 0.5f, 0.38f}},
                             {{0, -1.35f, -0.62f}, {0.36f, 0.42f, 0.3f}},
                             {{0.48f, -0.62f, -0.6f}, {0.3f, 0.36f, 0.3f}},
                             {{-0.48f, -0.62f, -0.6f}, {0.3f, 0.36f, 0.3f}},
                             {{0, -1.7f, -0.6f}, {0.18f, 0.24f, 0.18f}}};
  return SmoothUnion(tufts, 0.12f, 900).Painted(kPorcelain, 0.15f);
}

Shape Wand() {
  const Shape stick = Rod(0.06f, 0.95f, 0.03f, 8).Painted(Color::Hex(0x6B3A1E), kSatin).Moved({0, -0.1f, 0});
  // The star's middle lies at kWandReach, so the constant gives the place of the magic end.
  const Shape tip = PlumpStar(kGold).Scaled(0.17f).Moved({0, kWandReach, 0});
  return stick + Rod(0.075f, 0.12f, 0.03f, 8).Painted(kGold).Moved({0, 0.72f, 0}) + tip;
}

Shape Cauldron() {
  // The profile climbs the outside, turns over the rim and comes back down inside to a floor just
  // 0.1 below the brew's height. Rim and floor are measured from kBrewHeight and move with it,
  // while the belly stays put.
  const Shape pot = Lathe({{0, 0.15f, 0, kIron},
                           {0.9f, 0.2f, 0.5f},
                           {1.45f, 0.75f, 0.5f},
                           {1.2f, kBrewHeight + 0.05f, 0.2f},
                           {1.34f, kBrewHeight + 0.12f, 0.06f, kIron.Lighter(0.15f)},
                           {1.32f, kBrewHeight + 0.26f, 0.06f},
                           {1.12f, kBrewHeight + 0.22f},
                           {1.1f, kBrewHeight - 0.1f, 0, kIron.Darker(0.3f)},
                           {0, kBrewHeight - 0.1f}},
                          32)
                        .WithGloss(kSatin);
  const Shape leg = Capsule({0.7f, 0.3f, 0}, {0.85f, 0, 0}, 0.13f, 8).Painted(kIron, kSatin);
  const Shape ring = Torus(0.2f, 0.05f, 12, 6).Painted(kGold).Placed({1.38f, 0.85f, 0}, {0, 0, 90});
  return pot + leg.Ringed(3) + ring.Paired();
}

Shape Brew() {
  // The disc's radius of 1.14 is slightly more than the pot's inner wall, about 1.11 at the brew's
  // height, so the edge hides in the iron and leaves no gap.
  return Lathe({{1.14f, -0.02f}, {1.14f, 0.02f, 0.02f}, {0, 0.06f}}, 32).PaintedBy([](Vec3 p) {
    // Lightest within 0.2 of the middle and plain from 1.1 outwards; at 0.65 it is an even mix.
    return Lerp(kBrew.Lighter(0.35f), kBrew, SmoothStep(0.2f, 1.1f, std::hypot(p.x, p.z)));
  });
}

Shape Stand() {
  const Shape foot = Lathe({{0, 0, 0, kGold},
                            {0.7f, 0, 0.1f},
                            {0.68f, 0.14f, 0.06f},
                            {0.25f, 0.3f, 0.08f},
                            {0.2f, 0.62f},
                            {0.55f, 0.74f, 0.06f},
                            {0.58f, 0.82f, 0.04f},
                            {0, 0.84f}},
                           24)
                         .WithGloss(kGlossy);
  const Shape cushion = Ellipsoid({1.05f, 0.16f, 1.05f}, 24).Painted(Color::Hex(0xD6337A), kSatin).Moved({0, 0.92f, 0});
  const Shape tassel = (Ball(0.07f, 6) + Capsule({0, -0.05f, 0}, {0, -0.3f, 0}, 0.06f, 6)).Painted(kGold);
  Shape stand = foot + cushion;
  // The tassel is moved out before it is turned, so the turn swings it round the axis to 45, 135,
  // 225 and 315 degrees.
  for (int i = 0; i < 4; ++i) stand += tassel.Moved({0, 0.9f, -0.98f}).Turned({0, 45.0f + 90 * i, 0});
  // The cushion's top is at 0.92 + 0.16 = 1.08, so kStandHeight ends up 0.02 below it, and
  // whatever stands there sinks in a little.
  return stand.Moved({0, kStandHeight - 1.06f, 0});
}

Shape MeterStar() { return PlumpStar(kWhite); }

}  // namespace zestivo::magic_pepper
