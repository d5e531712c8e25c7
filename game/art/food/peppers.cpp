/*
 * Builds peppers as a body plus a leafy cap with a stem, and paints the texture for their cut
 * faces. Pepper chooses the body by kind: a bent tube for the long ones, a lobed patch for the
 * bell. CapAndStem models its part at the origin, and each body then moves it to its own shoulder.
 * Meshes are cached by the whole look and cut faces by skin colour.
 */
#include "game/art/food/peppers.h"

#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::art {
namespace {

constexpr int kLobes = 5;

int ByDetail(Detail detail, int hero, int prop, int crowd) {
  return detail == Detail::Hero ? hero : detail == Detail::Prop ? prop : crowd;
}

/// A darker green keeps the stem apart from a green pepper.
Color StemFor(Color skin) { return skin.g > skin.r ? kStem.Darker(0.18f) : kStem; }

/// The leafy cap over a dome of that radius centred on the origin, and the stem that curls out of its top.
Shape CapAndStem(float radius, float spread, float stemLength, const PepperLook& look) {
  // The absolute cosine of five half turns makes five leaf tips. With a spread of 62 degrees the
  // tips reach 62 * 1.16 = 72 degrees from the pole and the notches 62 * 0.82 = 51. The factor in
  // v holds that angle at first, then falls to 0 at v = 1, where the leaves meet on top.
  const Shape cap = Patch(ByDetail(look.detail, 30, 15, 5), ByDetail(look.detail, 6, 3, 2), [&](float u, float v) {
    const float angle = kTau * u;
    // The first row tucks under the rim, which closes the cap and gives it thickness.
    const float fromPole =
        Radians(spread) * (0.82f + 0.34f * std::abs(std::cos(kLobes * angle / 2))) * std::min(1.0f, (1 - v) * 1.35f);
    const float reach = v == 0 ? 0 : radius * (v < 0.2f ? 0.98f : 1.13f);
    return Vec3(std::cos(angle) * std::sin(fromPole), std::cos(fromPole), std::sin(angle) * std::sin(fromPole)) * reach;
  });
  // The stem starts at 0.95 of the radius, below the cap's surface at 1.13, so no gap shows at its
  // foot.
  const Vec3 root(0, radius * 0.95f, 0);
  const Shape stem = Tube({root, root + Vec3(0.04f, 0.55f, 0) * stemLength, root + Vec3(0.4f, 1, 0) * stemLength},
                          {0.125f, 0.07f, 0.062f, 0.08f},
                          {.sides = ByDetail(look.detail, 12, 7, 4), .steps = ByDetail(look.detail, 4, 2, 1)});
  return (cap + stem).Painted(StemFor(look.color), 0.6f);
}

Shape LongPepper(const PepperLook& look, const std::vector<Vec3>& spine, const std::vector<float>& radii) {
  const Vec3 shoulder = spine.front();
  const Shape body =
      Tube(spine, radii, {.sides = ByDetail(look.detail, 22, 12, 7), .steps = ByDetail(look.detail, 6, 3, 2)})
          .PaintedBy([&](Vec3 p) { return look.color.Darker(0.14f * SmoothStep(0, -0.3f, p.y)); });
  // The cap is modelled pointing up; this turns it to point from the second spine point to the
  // first. The spine therefore needs at least two points and must begin at the stem end.
  const Mat4 onShoulder = ComposeMatrix(shoulder, FromToRotation(kUp, shoulder - spine[1]), kOne);
  return body + CapAndStem(radii.front(), 62, 0.34f, look).Transformed(onShoulder);
}

Shape BellPepper(const PepperLook& look) {
  // The width at both ends is set to 0 outright: the sine of a rounded pi can come out slightly
  // negative, and a fractional power of that is not a number.
  const auto pointAt = [](float u, float v) {
    const float angle = kTau * u;
    // The 0.03 rounds the bottom of the groove, where the root would otherwise form a sharp
    // crease.
    const float lobe = std::pow(0.5f + 0.5f * std::cos(kLobes * angle) + 0.03f, 0.5f);
    // A squarish outline, broad at the shoulders, dimpled at both ends.
    const float out = v <= 0 || v >= 1 ? 0 : std::pow(std::sin(kPi * v), 0.62f);
    const float up = -std::cos(kPi * v);
    const float radius = 0.57f * out * (0.9f + 0.13f * up) * (0.84f + 0.19f * lobe);
    // The dimple is 1 at the ends and about 0.04 where the body is widest. It pulls the ends in
    // from 0.52 to 0.32, while the cap, moved up by 0.18, tops out at 0.18 + 0.3 * 1.13 = 0.52 and
    // covers the upper hollow.
    const float dimple = std::exp(-out * out * 3.2f);
    const float y = up * (0.52f - 0.2f * dimple + 0.1f * out * (lobe - 0.6f)) * (1 + 0.12f * out);
    return Vec3(std::cos(angle) * radius, y, std::sin(angle) * radius);
  };
  const auto shadeGrooves = [&](Vec3 p) {
    // The angle is measured as in pointAt, from x towards z, so the dark lines fall into the
    // modelled grooves.
    const float groove = SmoothStep(-0.4f, -1, std::cos(kLobes * std::atan2(p.z, p.x)));
    return look.color.Darker(0.07f * groove + 0.07f * SmoothStep(0, -0.5f, p.y));
  };
  const Shape body = Patch(ByDetail(look.detail, 40, 20, 10), ByDetail(look.detail, 18, 11, 7), pointAt);
  return body.PaintedBy(shadeGrooves) + CapAndStem(0.3f, 48, 0.3f, look).Moved({0, 0.18f, 0});
}

Color CutFaceColor(Vec2 uv, Color skin) {
  const Vec2 point = uv * 2.0f - 1.0f;
  const float radius = glm::length(point);
  const float angle = std::atan2(point.y, point.x);
  // The comparison is exact: a red that differs even slightly from kRed gets the blended flesh
  // instead.
  const Color flesh = skin == kRed ? kFlesh : Lerp(skin, kSeed, 0.55f);
  Color color = Lerp(skin, flesh, Coverage(radius - 0.86f, 0.04f));
  // Layers are painted from the outside in, each over the last: skin beyond 0.86, the flesh wall,
  // then a hollow whose edge swings between 0.57 and 0.67 in three bulges. The core and the seeds
  // go on top.
  color =
      Lerp(color, Lerp(flesh, skin, 0.6f).Darker(0.15f), Coverage(radius - 0.62f - 0.05f * std::cos(3 * angle), 0.03f));
  color = Lerp(color, flesh.Lighter(0.5f), Coverage(radius - 0.17f, 0.03f));
  constexpr float kSeedArc = kTau / 7;
  // Folding the angle into one seventh of a turn lets a single ellipse draw all seven seeds. Each
  // is centred at radius 0.37 and spans 0.22 to 0.52, which fits between the core at 0.17 and the
  // hollow's edge.
  const float offAxis = Repeat(angle, kSeedArc) - kSeedArc / 2;
  const Vec2 inSeed(radius * std::cos(offAxis) - 0.37f, radius * std::sin(offAxis) * 1.6f);
  return Lerp(color, kSeed, Coverage(glm::length(inSeed) - 0.15f, 0.025f));
}

}  // namespace

Shape Pepper(const PepperLook& look) {
  switch (look.kind) {
    case PepperKind::Chili:
      // The stem end comes first, as LongPepper expects. The radii needn't match the spine points
      // in number: five go with four here.
      return LongPepper(look, {{-0.04f, 0, 0.55f}, {0.07f, 0, 0}, {0.02f, -0.02f, -0.55f}, {-0.26f, 0, -1.05f}},
                        {0.255f, 0.26f, 0.22f, 0.14f, 0.035f});
    case PepperKind::Jalapeno:
      return LongPepper(look, {{0, 0, 0.3f}, {0.03f, 0, -0.04f}, {0.01f, 0, -0.38f}, {-0.07f, 0, -0.68f}},
                        {0.3f, 0.315f, 0.29f, 0.22f, 0.11f});
    case PepperKind::Bell:
      break;
  }
  return BellPepper(look);
}

MeshPtr PepperMesh(const PepperLook& look) {
  // The look is passed as the key as well, because the mesh depends on everything in it.
  return CachedMesh([&] { return Pepper(look); }, look);
}

Node& AddPepper(Node& parent, const PepperLook& look, const NodeSettings& placement) {
  return AddModel(parent, "Pepper", PepperMesh(look), placement);
}

Material CutFace(Color skin) {
  const auto paint = [&] {
    return PaintTexture(96, [skin](Vec2 uv) { return CutFaceColor(uv, skin); }, {.repeat = false});
  };
  return {.texture = Cached(paint, skin), .gloss = 0.4f, .glow = 0.35f};
}

}  // namespace zestivo::art
