/*
 * Builds the stand's models from simple solids. Parts that share a colour are joined first and
 * painted together, and the painted groups are then added up. Positions depend on the axes the
 * game uses: ducks swim towards -x, and faces and the barrel point to -z. Several numbers are tied
 * to one another across functions, so a change to one part may need a change to its neighbour.
 */
#include "game/minigames/pepper_shoot/models.h"

#include "game/art/palette.h"
#include "game/art/shapes/solids.h"

namespace zestivo::pepper_shoot {

using namespace art;

namespace {

constexpr Color kEyeWhite = Color::Hex(0xFFFFFF);
constexpr Color kPupil = Color::Hex(0x1E1430);
constexpr Color kShades = Color::Hex(0x232046);
constexpr Color kTeal = Color::Hex(0x17A6A0);
constexpr Color kBrass = Color::Hex(0xF2B233);

}  // namespace

const std::vector<HeadLook>& HeadLooks() {
  // The position in the list is the item index, so the order matters: 0 is the plain red head and
  // 1 the purple one with shades. The list is built at the first call and lives on, so the
  // returned reference stays valid.
  static const std::vector<HeadLook> looks{
      {"Red Quacker", {PepperKind::Bell, kRed, Detail::Crowd}, kOrange, false},
      {"Cool Purple", {PepperKind::Bell, kPurple, Detail::Crowd}, kYellow, true},
  };
  return looks;
}

Shape DuckBody(Color body, Color wing) {
  // The chest is offset towards -x and the tail towards +x, to suit the swimming direction.
  const Shape belly = Ellipsoid({0.78f, 0.46f, 0.58f}, 14).Moved({0.05f, 0.18f, 0});
  const Shape chest = Ellipsoid({0.4f, 0.42f, 0.44f}, 12).Moved({-0.35f, 0.45f, 0});
  const Shape tail = Ellipsoid({0.3f, 0.16f, 0.26f}, 10).Placed({0.72f, 0.52f, 0}, {0, 0, -35});
  const Shape wings = Ellipsoid({0.42f, 0.22f, 0.1f}, 10).Placed({0.12f, 0.42f, -0.56f}, {0, 8, -14});
  // The negative z scale mirrors the wing to the far side, from z -0.56 to 0.56. That works only
  // because the wing was placed before it was scaled.
  return (belly + chest + tail).Painted(body, kGlossy) + (wings + wings.Scaled({1, 1, -1})).Painted(wing, kGlossy);
}

Shape HeadFace(const HeadLook& look) {
  Shape face;
  if (look.shades) {
    const Shape lens = Ellipsoid({0.2f, 0.14f, 0.08f}, 10).Placed({0.19f, 0.1f, -0.5f}, {0, 0, -8});
    face += (lens.Paired() + Box({0.2f, 0.04f, 0.04f}, 0.02f).Moved({0, 0.14f, -0.55f})).Painted(kShades, kGlossy);
  } else {
    // Each layer is centred nearer to the player than the last, so that it isn't buried: the white
    // at z -0.48, the pupil at -0.57 and the glint at -0.63.
    face += Ellipsoid({0.15f, 0.19f, 0.1f}, 10).Moved({0.17f, 0.12f, -0.48f}).Paired().Painted(kEyeWhite, kGlossy);
    face += Ball(0.075f, 8).Moved({0.15f, 0.1f, -0.57f}).Paired().Painted(kPupil, kGlossy);
    face += Ball(0.025f, 6).Moved({0.12f, 0.15f, -0.63f}).Paired().Painted(kEyeWhite, kGlossy);
  }
  const Shape beak = Ellipsoid({0.2f, 0.08f, 0.2f}, 10).Moved({0, -0.12f, -0.55f}) +
                     Ellipsoid({0.16f, 0.05f, 0.15f}, 10).Moved({0, -0.2f, -0.5f});
  return face + beak.Painted(look.beak, kGlossy);
}

Shape WaterBag() {
  // Points are radius and height. The outline starts and ends at radius 0, which closes the bag at
  // both ends.
  const Shape bag = Lathe({{0, -0.34f}, {0.2f, -0.3f}, {0.34f, -0.08f}, {0.32f, 0.14f}, {0.16f, 0.3f}, {0, 0.36f}}, 14);
  // The knot is centred at 0.38, just above the bag's top at 0.36, so the two overlap and no gap
  // shows.
  const Shape knot = Ball(0.07f, 6).Moved({0, 0.38f, 0}) + Rod(0.03f, 0.14f, 0.01f, 6).Moved({0, 0.44f, 0});
  return bag.Painted(Color::Hex(0x4FC3FF), kGlossy) + knot.Painted(Color::Hex(0x2E8FE0), kGlossy);
}

Shape CannonPedestal() {
  const Shape foot =
      Lathe({{0.95f, 0}, {0.95f, 0.18f, 0.06f}, {0.55f, 0.3f, 0.1f}, {0, 0.3f}}, 24).Painted(kSlate, kSatin);
  return foot + Rod(0.32f, 0.7f, 0.06f, 16).Moved({0, 0.6f, 0}).Painted(kTeal, kSatin);
}

Shape CannonYoke() {
  // The plates are centred 0.52 from the middle, outside the barrel's widest radius of 0.42, so
  // the barrel can pitch between them.
  const Shape plate = Box({0.16f, 0.9f, 0.7f}, 0.07f).Moved({0.52f, 0.35f, 0});
  const Shape turntable = Rod(0.55f, 0.16f, 0.05f, 24);
  return (plate.Paired() + turntable).Painted(kOrange, kSatin) +
         Ball(0.14f, 8).Moved({0.6f, 0.5f, 0}).Paired().Painted(kBrass);
}

Shape CannonBarrel() {
  // The outline is drawn upright and then turned, which takes +y to -z. The lip at height 1.9
  // therefore ends up at z -1.9 and has to agree with kBarrelLength. The last point steps back to
  // 1.6 at a smaller radius, which hollows out the muzzle.
  const Shape barrel = Lathe({{0, -0.7f, 0, kTeal},
                              {0.42f, -0.7f, 0.2f, kTeal},
                              {0.42f, 0.4f},
                              {0.34f, 0.55f, 0, kBrass},
                              {0.3f, 1.45f},
                              {0.42f, 1.55f, 0.05f},
                              {0.4f, 1.9f, 0.06f},
                              {0.22f, 1.9f, 0, kPupil},
                              {0.2f, 1.6f}},
                             24)
                           .Turned({-90, 0, 0});
  // The barrel's radius is 0.42 here, and the ring reaches 0.38 + 0.06 = 0.44, so it stands out by
  // 0.02.
  const Shape rings = Torus(0.38f, 0.06f, 20, 6).Turned({90, 0, 0}).Moved({0, 0, -0.2f}).Painted(kBrass);
  // The tank and its cap belong to the barrel's shape, so they pitch with it.
  const Shape tank = Ball(0.3f, 16).Moved({0, 0.5f, -0.15f}).Painted(Color::Hex(0x4FC3FF).Lighter(0.1f), kGlossy);
  const Shape cap = Rod(0.1f, 0.1f, 0.03f, 10).Moved({0, 0.82f, -0.15f}).Painted(kRed);
  // The barrel's colours come with its outline points, so it is given gloss alone and no paint.
  return barrel.WithGloss(kGlossy) + rings + tank + cap;
}

Shape Crosshair() {
  const Shape ring = Torus(0.42f, 0.06f, 28, 6).Turned({90, 0, 0});
  const Shape tick = Box({0.07f, 0.26f, 0.05f}, 0.03f).Moved({0, 0.58f, 0});
  Shape ticks;
  // The tick was moved out to 0.58 before this, so each turn of 90 degrees about the origin
  // carries it round the ring to the next quarter.
  for (int i = 0; i < 4; ++i) ticks += tick.Turned({0, 0, 90.0f * i});
  return ring + ticks + Ball(0.06f, 8);
}

Shape CrosshairOutline() {
  // Keeps the 0.42 radius and the 0.58 offset of Crosshair, so the two line up; only the thickness
  // grows, from 0.06 to 0.11 for the ring. Change both functions together.
  const Shape ring = Torus(0.42f, 0.11f, 28, 6).Turned({90, 0, 0});
  const Shape tick = Box({0.15f, 0.34f, 0.05f}, 0.05f).Moved({0, 0.58f, 0});
  Shape ticks;
  for (int i = 0; i < 4; ++i) ticks += tick.Turned({0, 0, 90.0f * i});
  return (ring + ticks).Painted(kWhite);
}

}  // namespace zestivo::pepper_shoot
