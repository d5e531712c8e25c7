/*
 * Builds fairground pieces by computing outlines and surfaces from the arguments, then painting
 * the parts and joining them into one Shape. Parts are made round the origin first and moved into
 * place afterwards, with -z as the side towards the viewer.
 */
#include "game/art/props/fairground.h"

#include "game/art/palette.h"
#include "game/art/shapes/solids.h"

namespace zestivo::art {

Shape Drape(Vec2 size, float tieDrop, Color cloth) {
  constexpr int kPleats = 5;
  constexpr float kGathered = 0.36f;
  const auto widthAt = [&](float drop) {
    // 1 at the top, close to 0 at the tie, then widening again below it. At twice tieDrop it is
    // 0.4 * sqrt(0.501), about 0.28, which makes the cloth 0.54 of its full width. The 1.001 keeps
    // the root's argument above zero next to the tie. tieDrop must be above 0, because the curve
    // divides by it.
    const float spread =
        drop < tieDrop ? std::sqrt(1.001f - drop / tieDrop) : 0.4f * std::sqrt(1.001f - tieDrop / drop);
    return size.x * Lerp(kGathered, 1.0f, spread);
  };
  const float pleatDepth = size.x * 0.06f;
  const Shape curtain = Patch(kPleats * 6, 20, [&](float u, float v) {
    const float drop = (1 - v) * size.y;
    return Vec3(u * widthAt(drop), -drop, pleatDepth * std::cos(u * kPleats * kTau));
  });
  const auto shade = [&](Vec3 p) { return cloth.Darker(0.3f * SmoothStep(-0.5f, 1, p.z / pleatDepth)); };

  const float reach = size.x * kGathered;
  const float cord = size.x * 0.045f;
  const Vec3 knot(reach * 0.7f, -tieDrop, -2 * pleatDepth);
  const Shape band = Tube({{0, -tieDrop + 2 * cord, knot.z}, knot, {reach * 1.14f, -tieDrop, 0}}, {cord}, {.sides = 8});
  // Drawn in units of the cord's radius. Placed scales it by `cord`, so its 5 units become 0.225
  // of the drape's width.
  const Shape tassel = Lathe({{0, -5}, {1.3f, -5, 0.3f}, {0.5f, -2.4f}, {1, -1.8f, 0.4f}, {0.3f, -1}, {0.3f, 0}}, 10);
  return curtain.PaintedBy(shade, kSatin) + (band + tassel.Placed(knot, kZero, cord)).Painted(kCoin);
}

Shape Valance(int flaps, float flapWidth, Color first, Color second) {
  const float half = flapWidth / 2;
  std::vector<Vec2> outline{{half, 0}, {-half, 0}};
  for (int i = 0; i <= 8; ++i) outline.push_back(Vec2(-std::cos(kPi * i / 8), -0.5f - std::sin(kPi * i / 8)) * half);
  const Shape flap = Extrusion(outline, 0.12f * flapWidth, 0.05f * flapWidth);
  Shape row;
  for (int i = 0; i < flaps; ++i) {
    row += flap.Painted(i % 2 ? second : first, kSatin).Moved({(i - (flaps - 1) / 2.0f) * flapWidth, 0, 0});
  }
  return row;
}

Shape Balloon(Vec3 knot, Color color) {
  // Tapers towards the knot: 1.15 times as wide at y = 0.5 and 0.85 times at y = -0.5.
  const Shape bulb = Ball(0.5f, 16).Warped([](Vec3 p) { return p * Vec3(1 + 0.3f * p.y, 1.2f, 1 + 0.3f * p.y); });
  const Shape rubber = bulb.Moved({0, 0.66f, 0}) + Lathe({{0, -0.02f}, {0.09f, -0.02f}, {0.03f, 0.1f}}, 8);
  // Tilts the balloon to carry on along its string. The knot must not be at the origin, where it
  // has no direction.
  const Quat lean = FromToRotation(kUp, Normalized(knot));
  return rubber.Painted(color).Transformed(ComposeMatrix(knot, lean, kOne)) +
         Capsule(kZero, knot, 0.014f, 4).Painted(kPorcelain, 0);
}

Shape PlumpStar(Color color) {
  return Extrusion(RoundCorners(StarOutline(5, 1.1f, 0.56f), 0.2f, 2), 0.36f, 0.13f).Painted(color);
}

}  // namespace zestivo::art
