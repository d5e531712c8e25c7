/*
 * Models the props of the sushi bar from lathed, extruded and tubular solids, painted with the
 * shared palette. Small helpers build pieces such as a blossom or a cup, and the public functions
 * join them into whole props. A part is shaped around the origin, then turned, then moved into
 * place, so the order of the chained calls matters. Smaller z is nearer to the viewer, which is
 * why details that lie on a surface get a slightly negative z.
 */
#include "game/minigames/pick_the_papper/ornaments.h"

#include "game/art/palette.h"
#include "game/art/shapes/solids.h"

namespace zestivo::pick_the_papper {

using namespace art;

namespace {

constexpr Color kLacquer = Color::Hex(0xF0564A);
constexpr Color kSoy = Color::Hex(0x5A2C1E);

// The profile runs from the rim straight in to the axis, which gives a flat disc lying in xz. The
// turn stands it up to face -z.
Shape Disc(float radius, Color color, int sides = 16) {
  return Lathe({{radius, 0}, {0, 0}}, sides).Painted(color, 0).Turned({-90, 0, 0});
}

// The petal is laid flat again so that it can be ringed about the upright axis, and the finished
// ring is then stood up. Petals of radius 0.13 at 0.16 from the centre overlap their neighbours
// and leave a hole of 0.03, which the heart of 0.07 covers.
Shape Blossom(Color petals, Color heart) {
  const Shape petal = Disc(0.13f, petals, 8).Turned({90, 0, 0}).Moved({0, 0, 0.16f});
  return petal.Ringed(5).Turned({-90, 0, 0}) + Disc(0.07f, heart, 6).Moved({0, 0, -0.02f});
}

Shape BlossomBranch() {
  Shape branch = Tube({{2.8f, 0.2f, 0}, {2.2f, 0.9f, 0}, {1.9f, 1.6f, 0}, {1.2f, 2.1f, 0}}, {0.09f, 0.03f},
                      {.sides = 5, .steps = 2})
                     .Painted(kHair, kMatte);
  // The height of a blossom also sets its turn, so that they don't look alike: 0.55 gives 49.5
  // degrees and 2.15 gives 193.5.
  for (const Vec2& at : {Vec2(2.4f, 0.55f), {1.9f, 0.95f}, {2.2f, 1.4f}, {1.65f, 1.65f}, {1.2f, 2.15f}}) {
    branch += Blossom(kPink.Lighter(0.35f), kYellow).Placed({at, -0.12f}, {0, 0, at.y * 90});
  }
  return branch;
}

// The profile climbs the outside to the lip at 0.54, steps in to 0.28, then drops to 0.44 and
// closes at the axis. That last stretch is the surface of the tea, so the cup needs no separate
// filling.
Shape TeaCup(Color glaze) {
  return Lathe({{0.22f, 0, 0, glaze},
                {0.3f, 0.08f},
                {0.33f, 0.3f, 0, kPorcelain},
                {0.335f, 0.38f, 0, glaze},
                {0.34f, 0.54f, 0.02f},
                {0.28f, 0.54f},
                {0.28f, 0.44f, 0, kGrass},
                {0, 0.44f}},
               14);
}

Shape SoyBottle() {
  return Lathe({{0.3f, 0, 0, kSoy},
                {0.37f, 0.16f, 0.1f},
                {0.15f, 0.6f, 0, kLacquer},
                {0.2f, 0.6f},
                {0.2f, 0.8f, 0.05f},
                {0, 0.8f}},
               14) +
         Capsule({-0.3f, 0.74f, 0}, {0.3f, 0.74f, 0}, 0.045f, 5).Painted(kLacquer);
}

Shape Saucer(Color sauce) {
  return Lathe({{0.28f, 0, 0, kPorcelain}, {0.44f, 0.18f}, {0.39f, 0.19f}, {0.32f, 0.11f, 0, sauce}, {0, 0.11f}}, 16);
}

}  // namespace

Shape RoundWindow(Color sky) {
  constexpr float kRadius = 2.8f;
  // The sky pales towards the bottom: it is lightened by 0.58 at y = -2.8 and by 0.02 at y = 2.8.
  const Shape view = Disc(kRadius, sky, 40).PaintedBy([&](Vec3 p) { return sky.Lighter(0.3f - 0.1f * p.y); }, 0);
  // The corners stay inside the radius of 2.8, the farthest being about 2.77 from the centre, so
  // no rock sticks out past the frame.
  const Shape mountain =
      Extrusion({{-2.7f, -0.6f}, {0.4f, -0.6f}, {-1.45f, 1.45f}, {-1.95f, 1.45f}, {-2.7f, 0.4f}}, 0.04f, 0.01f)
          .Painted(Lerp(kShirt, sky, 0.4f).Darker(0.1f), 0);
  const Shape snow =
      Extrusion(
          {{-2.28f, 1}, {-2, 0.85f}, {-1.75f, 1.02f}, {-1.45f, 0.82f}, {-1.04f, 1}, {-1.45f, 1.47f}, {-1.95f, 1.47f}},
          0.08f, 0.01f)
          .Painted(kWhite, 0);
  const Shape frame = Torus(kRadius, 0.16f, 40, 6).Painted(kWood.Lighter(0.2f), kSatin).Turned({90, 0, 0});
  return view + Disc(0.42f, kSeed).Moved({-1.15f, 1.9f, -0.01f}) + mountain + snow +
         BlossomBranch().Moved({0, 0, -0.1f}) + frame;
}

Shape Curtain(Color cloth) {
  constexpr float kFlapWidth = 1.7f;
  const Shape flap =
      Extrusion(RoundCorners({{-0.8f, 0}, {0.8f, 0}, {0.83f, 4}, {-0.83f, 4}}, 0.2f), 0.08f).Painted(cloth, kMatte) +
      Sheet({1.6f, 0.1f}).Painted(cloth.Lighter(0.6f), 0).Moved({0, 0.28f, -0.05f}) +
      Blossom(cloth.Lighter(0.3f), cloth).Placed({0, 1.4f, -0.05f}, kZero, 1.6f);
  // Seven flaps starting at -5.1 end at 5.1, which centres the row. They are 1.6 wide at the hem
  // but 1.7 apart, so a slit of 0.1 shows between them.
  return flap.Moved({-3 * kFlapWidth, 0, 0}).Repeated(7, {kFlapWidth, 0, 0});
}

Shape Lantern() {
  constexpr int kRibs = 7;
  std::vector<ProfilePoint> paper;
  // Walks up the side of the globe through 15 points. The seven odd ones bulge to 0.68 and the
  // even ones stay at 0.65, which makes the ribs of the paper. The float divisor matters, as a
  // whole-number division would give 0 until the last point.
  for (int i = 0; i <= 2 * kRibs; ++i) {
    const float angle = Radians(Lerp(-62.0f, 62.0f, i / (2.0f * kRibs)));
    paper.push_back({(i % 2 ? 0.68f : 0.65f) * std::cos(angle), 0.75f * std::sin(angle)});
  }
  const Shape caps = Rod(0.34f, 0.14f, 0.03f, 12).Moved({0, -0.7f, 0}).Repeated(2, {0, 1.4f, 0});
  const Shape tassel = Lathe({{0, -1.35f}, {0.12f, -1.35f}, {0.03f, -0.75f}}, 6).Painted(kYellow, kSatin);
  // Orange in the middle of the front, as if lit from within, and fully red from 0.5 above or
  // below the middle.
  const Shape globe = Lathe(paper, 16).PaintedBy(
      [](Vec3 p) { return Lerp(kOrange, kLacquer, Clamp01(std::abs(p.y) * 2 + std::abs(p.x))); }, kSatin);
  return (globe + caps.Painted(kSlate) + tassel).Moved({0, -3, 0}) +
         Capsule({0, 0.5f, 0}, {0, -2.3f, 0}, 0.025f, 4).Painted(kCream);
}

Shape LuckyCat() {
  // Shared by the white outer ears and, at 0.66 of the size and a little nearer to the viewer, by
  // their pink insides.
  const Shape ear = Lathe({{0.22f, 0}, {0, 0.42f, 0}}, 8).Scaled({1, 1, 0.6f});
  const Shape fur = Ellipsoid({0.56f, 0.62f, 0.46f}, 12).Moved({0, 0.55f, 0}) +
                    Ellipsoid({0.6f, 0.48f, 0.48f}, 14).Moved({0, 1.35f, 0}) +
                    ear.Placed({0.33f, 1.64f, 0}, {0, 0, -22}).Paired() +
                    Ball(0.19f, 8).Moved({0.3f, 0.15f, -0.36f}).Paired();
  const Shape eyes =
      Tube({{0.13f, 1.44f, -0.46f}, {0.23f, 1.52f, -0.42f}, {0.33f, 1.44f, -0.4f}}, {0.028f}, {.sides = 4, .steps = 2});
  const Shape whiskers = Capsule({0.3f, 1.3f, -0.43f}, {0.58f, 1.34f, -0.28f}, 0.014f, 4).Repeated(2, {0, -0.09f, 0});
  const Shape pink =
      ear.Placed({0.33f, 1.68f, -0.08f}, {0, 0, -22}, 0.66f).Paired() + Ball(0.06f, 6).Moved({0, 1.36f, -0.48f});
  return fur.Painted(kPorcelain) + (eyes + whiskers).Paired().Painted(kOutline) + pink.Painted(kPink) +
         Torus(0.42f, 0.08f, 12, 5).Painted(kLacquer).Placed({0, 0.95f, -0.04f}, {-10, 0, 0}) +
         Ellipsoid({0.22f, 0.29f, 0.08f}, 10).Painted(kCoin).Moved({0, 0.56f, -0.47f});
}

// Kept apart from the cat, with the shoulder at the origin, so that turning its node waves the
// paw.
Shape LuckyCatPaw() {
  return Capsule(kZero, {0, 0.62f, -0.15f}, 0.17f, 8).Painted(kPorcelain) +
         Ball(0.09f, 6).Painted(kPink).Moved({0, 0.63f, -0.26f});
}

Shape Chopsticks() {
  return Lathe({{0, -0.4f, 0, kLacquer}, {0.055f, -0.39f}, {0.045f, 0.5f, 0, kSand}, {0.025f, 1.3f}, {0, 1.31f}}, 6)
      .Placed({0.06f, 0, 0}, {0, 0, -4})
      .Paired();
}

Shape Tableware() {
  const Shape rest = Capsule({0, 0.07f, -0.2f}, {0, 0.07f, 0.2f}, 0.08f, 6).Painted(kSlate.Lighter(0.3f));
  // The first turn lays the chopsticks along x, 3 degrees askew, and the second lays the pair
  // flat, side by side on the counter.
  return TeaCup(kMint).Moved({-2.55f, 0, 0}) + Saucer(kSoy).Moved({-1.55f, 0, 0}) +
         Chopsticks().Turned({0, 0, 87}).Placed({0.45f, 0.1f, 0}, {90, 0, 0}) + rest.Moved({-0.45f, 0, 0}) +
         Saucer(kGrass).Moved({1.55f, 0, 0}) + SoyBottle().Moved({2.55f, 0, 0});
}

}  // namespace zestivo::pick_the_papper
