/*
 * Builds the props of the game as shapes in code, joining lathed profiles, boxes, balls and rods
 * with `+`. Parts are painted, bent and turned about their own origin first and moved into place
 * last, so the order of the chained calls matters. The sizes shared with other code come from the
 * header's constants.
 */
#include "game/minigames/cotton_pepper/models.h"

#include "game/art/food/peppers.h"
#include "game/art/shapes/solids.h"

namespace zestivo::cotton_pepper {

using namespace art;

Shape Tub() {
  constexpr Color kInside = Color::Hex(0xDCE8F5);
  // The profile gives radius and height, running from the centre of the underside up the outer
  // wall, over the rim and back down to an inner floor at 0.08, which gives the wall its
  // thickness.
  return Lathe({{0, 0, 0, kSteel},
                {1.7f, 0, 0.25f},
                {2.05f, 0.5f, 0, kCandyPink},
                {kTubRadius, 0.8f, 0.1f, kPorcelain},
                {kTubRadius + 0.08f, kTubRim - 0.05f, 0.06f},
                {kTubRadius - 0.05f, kTubRim, 0.04f, kInside},
                {2.0f, 0.45f},
                {1.6f, 0.08f, 0.3f},
                {0, 0.08f}},
               48);
}

Shape Spinner() {
  // Tops out at 0.74, below `kTubRim`, so the head does not stand out of the tub.
  const Shape head = Lathe({{0, 0, 0, kSteel},
                            {0.42f, 0, 0.08f},
                            {0.5f, 0.35f, 0.05f, kCandyBlush},
                            {0.36f, 0.5f, 0.08f, kPorcelain},
                            {0.12f, 0.56f},
                            {0.12f, 0.72f, 0.04f, kSteel},
                            {0, 0.74f}},
                           20);
  const Shape vane = Box({0.14f, 0.12f, 0.9f}, 0.05f).Painted(kCandyBlush).Moved({0, 0.3f, 0});
  return head + vane.Ringed(3);
}

Shape Cart() {
  constexpr Vec3 kBody{6.2f, 2.6f, 3.6f};
  // An odd count makes both end slats pink and puts one slat in the exact middle.
  constexpr int kSlats = 9;
  const float slat = kBody.x / kSlats;
  Shape cart;
  for (int i = 0; i < kSlats; ++i) {
    const Color color = i % 2 ? kPorcelain : kCandyPink;
    // Slats are 0.02 wider than their spacing of 6.2 / 9, about 0.69, so that neighbours overlap.
    // They reach from y = -0.25, the underside of the top, to -2.55, inside the hem.
    cart += Box({slat + 0.02f, kBody.y - 0.3f, kBody.z}, 0.1f)
                .Painted(color, kSatin)
                .Moved({(i - (kSlats - 1) / 2.0f) * slat, -kBody.y / 2 - 0.1f, 0});
  }
  const Shape top =
      Box({kBody.x + 0.3f, 0.3f, kBody.z + 0.3f}, 0.12f).Painted(kCandyBlush, kSatin).Moved({0, -0.1f, 0});
  const Shape hem = Box({kBody.x + 0.2f, 0.25f, kBody.z + 0.2f}, 0.1f).Painted(kSlate, kSatin).Moved({0, -kBody.y, 0});
  const Shape wheel = (Torus(0.55f, 0.2f, 20, 8).Painted(kSlate, kSatin) + Rod(0.38f, 0.2f, 0.05f, 14).Painted(kYellow))
                          .Turned({0, 0, 90});
  // The front of the cart faces -z, so the badge's parts step towards -z to lie on top of its
  // disc.
  const float front = -kBody.z / 2 - 0.06f;
  const Shape badge = Rod(0.95f, 0.14f, 0.05f, 28).Painted(kPorcelain, kSatin).Turned({90, 0, 0}) +
                      Torus(0.95f, 0.11f, 28, 8).Painted(kCandyBlush).Turned({90, 0, 0}) +
                      Pepper({PepperKind::Chili, kRed}).Placed({0, 0, -0.12f}, {0, 0, -30}, 1.1f) +
                      CandyOnStick(kCandyPink).Placed({-0.45f, -0.6f, -0.1f}, {0, 0, 25}, 0.42f);
  // The badge is scaled before it is moved, which keeps its offset from shrinking too.
  cart += top + hem + badge.Scaled(0.8f).Moved({0, -0.95f, front});
  for (const float x : {-2.3f, 2.3f}) cart += wheel.Moved({x, -kBody.y - 0.05f, -kBody.z / 2 - 0.05f});
  return cart;
}

Shape PepperSugarPack() {
  constexpr Color kPaper = Color::Hex(0xFF5A3C);
  // The white band is chosen by height, which the warp leaves alone. The warp narrows the bag
  // upwards: at the top, y = 0.675, the depth is about 0.76 of the box's, and at the bottom about
  // 1.24.
  const Shape bag = Box({1.0f, 1.35f, 0.5f}, 0.14f, 2)
                        .PaintedBy([](Vec3 p) { return std::abs(p.y) < 0.28f ? kPorcelain : kPaper; }, kSatin)
                        .Warped([](Vec3 p) { return Vec3(p.x * (1 - 0.08f * p.y), p.y, p.z * (1 - 0.35f * p.y)); });
  const Shape fold = Box({1.02f, 0.2f, 0.18f}, 0.06f).Painted(kPaper.Lighter(0.25f), kSatin).Moved({0, 0.74f, 0});
  // Ends at y = 0.72 + 0.26 = 0.98; `kPackReach` has to follow if the spout moves.
  const Shape spout =
      Lathe({{0.16f, 0, 0, kYellow}, {0.2f, 0.2f, 0.05f}, {0.17f, 0.26f}, {0, 0.26f}}, 12).Moved({0.28f, 0.72f, 0});
  // Flattened along y before the quarter turn, so that the thin side ends up along z and the
  // pepper lies in low relief on the front.
  const Shape emblem = Pepper({PepperKind::Chili, kRed})
                           .Scaled({1.2f, 0.45f, 1})
                           .Turned({-90, 0, 0})
                           .Placed({0, 0, -0.27f}, {0, 0, -28}, 0.42f);
  const Shape flames = Ball(0.11f, 8).Painted(kYellow).Moved({-0.3f, -0.45f, -0.24f}).Repeated(3, {0.3f, 0, 0});
  return bag + fold + spout + emblem + flames;
}

Shape CandyStick() {
  // Rises 0.25 above the origin so that the stick's end is buried in the candy.
  return Capsule({0, 0.25f, 0}, {0, -kStickLength, 0}, 0.07f, 8).Painted(Color::Hex(0xF3E2C4), kSatin);
}

Shape Fluff() {
  const auto tufted = [](Vec3 p) {
    // The product of sines stays within -1 and 1, so a point moves at most a tenth of its distance
    // from the centre.
    return p * (1 + 0.1f * std::sin(p.x * 13) * std::sin(p.y * 12 + 1) * std::sin(p.z * 13 + 2));
  };
  const auto shaded = [](Vec3 p) { return Lerp(kCandyBlush, kCandyPink.Lighter(0.4f), SmoothStep(-0.8f, 0.8f, p.y)); };
  Shape cluster = Ball(0.62f, 12);
  cluster += Ball(0.4f, 10).Moved({0.42f, 0.08f, 0}).Ringed(6);
  // The upper and lower rings are turned by different angles so that their balls do not line up.
  cluster += Ball(0.38f, 10).Moved({0.26f, 0.38f, 0}).Ringed(4).Turned({0, 36, 0});
  cluster += Ball(0.38f, 10).Moved({0.26f, -0.36f, 0}).Ringed(4).Turned({0, 18, 0});
  return cluster.Warped(tufted).PaintedBy(shaded, kMatte);
}

Shape CandyOnStick(Color candy) {
  const Shape floss = Ball(0.6f, 14).Warped([](Vec3 p) {
    const float lumps = std::sin(p.x * 11) * std::sin(p.y * 9 + 1) * std::sin(p.z * 10 + 2);
    return p * Vec3(1, 1.15f, 1) * (1 + 0.1f * lumps);
  });
  // Lifts the stick by its length to bring its foot to y = 0. Its tip is then at 2.35, just under
  // the centre of the floss at 2.4.
  return CandyStick().Moved({0, kStickLength, 0}) +
         floss
             .PaintedBy([candy](Vec3 p) { return Lerp(candy, kPorcelain, SmoothStep(-0.4f, 0.9f, p.y) * 0.5f); },
                        kMatte)
             .Moved({0, kStickLength + 0.3f, 0});
}

}  // namespace zestivo::cotton_pepper
