/*
 * Supplies particle looks of two kinds. Solid ones are modelled from shapes and kept through
 * CachedMesh; flat ones are sprites painted once, on the first call, into a function-local static.
 * The sprite painters work on points from -1 to 1 and mostly describe an outline as a distance
 * that is negative inside, which Cutout turns into alpha.
 */
#include "game/art/effects/particle_looks.h"

#include "game/art/palette.h"
#include "game/art/props/treasure.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::art {
namespace {

constexpr int kSpriteSize = 64;

/// `colorAt` gets points from (-1, -1) to (1, 1).
WorldBrush PaintSprite(int size, const std::function<Color(Vec2)>& colorAt) {
  return {.texture = PaintTexture(size, [colorAt](Vec2 uv) { return colorAt(uv * 2.0f - 1.0f); }, {.repeat = false})};
}

// Coverage fades over a narrow band about distance 0, which gives the sprite a soft edge instead
// of a jagged one.
Color Cutout(float distance, Color color = kWhite) { return color.WithAlpha(Coverage(distance, 0.035f)); }

Shape Teardrop() {
  return Lathe(
             {{0, -0.9f}, {0.15f, -0.74f}, {0.38f, -0.27f}, {0.5f, 0.08f}, {0.42f, 0.33f}, {0.22f, 0.48f}, {0, 0.52f}},
             8)
      .Smoothed();
}

/// Amber round the rim, so that it shows on cream.
Shape Seed() {
  // The seed is 0.2 thick either way along z, and its rim lies near z = 0. Amber therefore fills
  // the rim and gives way to the seed colour by 0.18.
  return Ellipsoid({0.4f, 0.54f, 0.2f}, 10)
      .PaintedBy([](Vec3 p) { return Lerp(Color::Hex(0xF0A832), kSeed, SmoothStep(0.02f, 0.18f, std::abs(p.z))); },
                 kSatin);
}

Shape Puff() {
  const Shape lumps = Ball(0.42f, 14) + Ball(0.28f, 10).Moved({0.3f, -0.08f, -0.08f});
  return lumps.Painted(kWhite, kMatte);
}

/// A ball whose sides are pulled up into two lobes.
Shape Heart() {
  return Ball(0.5f, 16)
      .Turned({90, 0, 0})
      .Warped([](Vec3 p) {
        // A smoothed absolute value: the small constant rounds the crease at x = 0, where side is
        // about 0.045 instead of 0.
        const float side = std::sqrt(p.x * p.x + 0.002f);
        // The lift grows from about 0.07 in the middle to 0.36 at side 0.46 and then falls, which
        // leaves a notch between two lobes. Depth shrinks towards the bottom, from a factor of
        // 0.625 at y = 0.5 to 0.375 at y = -0.5.
        return Vec3(p.x * 1.1f, p.y * 0.82f + side * (1.15f - 1.25f * side) * 1.35f - 0.2f, p.z * (0.5f + 0.25f * p.y));
      })
      .WithGloss(kGlossy);
}

Color SparkleAt(Vec2 p) {
  constexpr float kPinch = 0.62f;
  // A power below 1 bends the outline inwards between the axes. The edge, where reach is 1,
  // touches 1 on each axis but crosses the diagonal at about (0.33, 0.33), so four thin points
  // remain.
  const float reach = std::pow(std::pow(std::abs(p.x), kPinch) + std::pow(std::abs(p.y), kPinch), 1 / kPinch);
  return Cutout((reach - 1) * 0.6f);
}

/// Round at the bottom, drawn to a point at the top.
Color TongueAt(Vec2 p) {
  // Rise runs from 0 at y = -0.25 to 1 at y = 0.95. Below that the tongue is a disc of radius 0.7,
  // and the upper part starts with the same half width, so the two join without a step. At rise 1
  // the width is 0 and the tip has drifted to x = 0.2.
  const float rise = std::max(p.y + 0.25f, 0.0f) / 1.2f;
  if (rise == 0) return Cutout(glm::distance(p, Vec2(0, -0.25f)) - 0.7f);
  return Cutout(std::abs(p.x - 0.2f * rise * rise) - 0.7f * (1 - rise * rise) * (1 - 0.35f * rise * rise));
}

float CloudDistance(Vec2 p) {
  // The smallest of the distances joins three overlapping discs into one outline.
  return std::min({glm::distance(p, Vec2(0, 0.15f)) - 0.68f, glm::distance(p, Vec2(-0.45f, -0.25f)) - 0.48f,
                   glm::distance(p, Vec2(0.42f, -0.25f)) - 0.52f});
}

}  // namespace

ParticleLook DropLook() {
  return {.mesh = CachedMesh([] { return Teardrop().WithGloss(kGlossy); }),
          .material = {.glow = 0.3f},
          .facing = ParticleFacing::Velocity,
          .stretch = 0.07f};
}

ParticleLook SeedLook() {
  return {.mesh = CachedMesh([] { return Seed(); }), .material = {.glow = 0.6f}, .facing = ParticleFacing::Tumbling};
}

ParticleLook PuffLook() {
  return {.mesh = CachedMesh([] { return Puff(); }), .material = {.glow = 0.35f}};
}

ParticleLook CoinLook() {
  return {
      .mesh = CachedMesh([] { return GoldCoin(); }), .material = {.glow = 0.45f}, .facing = ParticleFacing::Tumbling};
}

ParticleLook HeartLook() {
  return {.mesh = CachedMesh([] { return Heart(); }), .material = {.glow = 0.3f}};
}

ParticleLook ConfettiLook() {
  static const WorldBrush kBrush = PaintSprite(kSpriteSize, [](Vec2 p) {
    return Cutout(RoundedRectDistance(p, {0.58f, 0.92f}, 0.25f), kWhite.Darker(0.1f * SmoothStep(0.6f, -0.9f, p.y)));
  });
  return {.brush = kBrush, .facing = ParticleFacing::Tumbling};
}

ParticleLook SparkleLook() {
  static const WorldBrush kBrush = PaintSprite(kSpriteSize, SparkleAt);
  // A colour beyond white whitens whatever it tints.
  return {.brush = kBrush, .coats = {{.size = 0.52f, .color = Color{9, 9, 9, 1}}}};
}

ParticleLook RingLook() {
  // The band covers radii 0.78 to 0.96. It is painted at twice the usual size, 128, to keep its
  // narrow edges crisp.
  static const WorldBrush kBrush = PaintSprite(2 * kSpriteSize, [](Vec2 p) {
    return kWhite.WithAlpha(Coverage(std::abs(glm::length(p) - 0.87f) - 0.09f, 0.015f));
  });
  return {.brush = kBrush};
}

ParticleLook FlameLook() {
  static const WorldBrush kBrush = PaintSprite(kSpriteSize, TongueAt);
  return {.brush = kBrush, .facing = ParticleFacing::Velocity, .stretch = 0.07f};
}

ParticleLook CloudLook() {
  static const WorldBrush kBrush = PaintSprite(kSpriteSize, [](Vec2 p) {
    // The light is the cloud's own outline moved up and to the left, so the part it misses, along
    // the bottom and right, keeps the bluish shade.
    const float lit = Coverage(CloudDistance(p - Vec2(-0.1f, 0.2f)), 0.15f);
    return Cutout(CloudDistance(p), Lerp(Color::Hex(0xD3DAF5), kWhite, lit));
  });
  return {.brush = kBrush};
}

Gradient ConfettiColors() {
  return OneOf({kRed, kYellow, kGreen, kPurple, kOrange, Color::Hex(0x2E9BFF), Color::Hex(0xFF5FA2)});
}

Gradient SparkleColors() { return OneOf({kYellow, kYellow, Color::Hex(0xFFA51F)}); }

Curve PopAndShrink(float grown, float fading) {
  // The keys run in order of time only while 0 < grown < fading < 1. With 0.2 and 0.7 a particle
  // starts at a fifth of its size, is full at 0.2 of its life, and shrinks from 0.7 on.
  return {{0, 0.2f}, {grown, 1, Ease::OutBack}, {fading, 1}, {1, 0, Ease::InQuad}};
}

}  // namespace zestivo::art
