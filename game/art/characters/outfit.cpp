/*
 * Models hair, hats, glasses, clothes and fists from blended blobs and turned profiles. Small
 * functions give the pieces as shapes; the public ones choose, paint and join them, and cache the
 * mesh under the values it depends on. The blends for hair and fist are cached apart from their
 * colour, so another colour only needs new paint.
 */
#include "game/art/characters/outfit.h"

#include "game/art/shapes/smooth_union.h"
#include "game/art/shapes/solids.h"

namespace zestivo::art {
namespace {

constexpr Color kStraw = Color::Hex(0xFFD866);
constexpr Color kLeather = Color::Hex(0xB96A35);
constexpr Color kDenim = Color::Hex(0x3F6FD1);

// Sets blobs at even steps around y, the first towards -z: a count of 6 puts one every 60 degrees.
// 360.0f keeps the division from being done in integers.
std::vector<Blob> Circle(int count, float radius, float y, Vec3 radii) {
  std::vector<Blob> blobs;
  for (int i = 0; i < count; ++i) blobs.push_back({FromEuler({0, 360.0f * i / count, 0}) * Vec3(0, y, -radius), radii});
  return blobs;
}

Shape ChefHat() {
  std::vector<Blob> puffs = Circle(6, 0.52f, 0.78f, {0.4f, 0.38f, 0.4f});
  puffs.push_back({{0, 0.92f, 0}, {0.55f, 0.36f, 0.55f}});
  const Shape band =
      Lathe({{0.6f, -0.04f}, {0.71f, -0.04f, 0.04f}, {0.72f, 0.2f, 0.03f}, {0.67f, 0.22f}, {0.68f, 0.6f}});
  return (band + SmoothUnion(puffs, 0.06f, 1300)).Painted(kPorcelain, 0.15f);
}

Shape BrimmedHat(Color felt, Color band, float brim, float curl, float crown, float top) {
  // The profile runs out under the brim, round its edge and back in to the crown. `curl` lifts
  // only the edge: the sombrero's 0.26 puts it between 0.21 and 0.31, where the torus at 0.27
  // covers it.
  return Lathe({{0.5f, 0, 0, felt},
                {brim * 0.8f, -0.04f, 0.2f},
                {brim, curl - 0.05f, 0.05f},
                {brim - 0.03f, curl + 0.05f, 0.05f},
                {brim * 0.8f, 0.05f, 0.2f},
                {0.76f, 0.08f, 0, band},
                {0.73f, 0.27f, 0, felt},
                {top, crown, 0.28f},
                {0, crown}})
      .WithGloss(0.15f);
}

Shape HatShape(Hat hat, Color color) {
  switch (hat) {
    case Hat::Chef:
      // The chef's hat has a fixed colour, so `color` plays no part and the cached shape needs no
      // key.
      return Cached([] { return ChefHat(); }).Scaled({1.06f, 1, 1.04f}).Moved({0, 0.02f, -0.03f});
    case Hat::Straw:
      return BrimmedHat(kStraw, color, 1.35f, -0.02f, 0.68f, 0.66f);
    case Hat::Cowboy:
      return BrimmedHat(kLeather, color, 1.3f, 0.02f, 0.85f, 0.6f).Warped([](Vec3 p) {
        // Lifts the sides of the brim, by about 0.34 at x = 1.3, and creases the crown along its
        // middle. The crease grows with height, so a crown at 0.85 sinks by 0.12 while the brim
        // hardly moves.
        return p +
               kUp * (0.36f * SmoothStep(0.7f, 1.4f, std::abs(p.x)) - 0.14f * SmoothStep(0.4f, 0, std::abs(p.x)) * p.y);
      });
    case Hat::Sombrero:
      return BrimmedHat(kStraw, color, 1.65f, 0.26f, 1.2f, 0.32f) +
             Torus(1.63f, 0.08f).Painted(color, kSatin).Moved({0, 0.27f, 0});
    case Hat::Cap:
      return (Lathe({{0.7f, -0.1f}, {0.86f, -0.1f, 0.04f}, {0.8f, 0.2f}, {0.62f, 0.43f}, {0.34f, 0.55f}, {0, 0.59f}}) +
              Ellipsoid({0.66f, 0.06f, 0.6f}).Placed({0, -0.02f, -0.82f}, {4, -14, 0}))
                 .Painted(color, kSatin) +
             Ball(0.09f, 8).Moved({0, 0.58f, 0});
    case Hat::Party:
      return (Lathe({{0, 0, 0, color},
                     {0.48f, 0, 0.03f},
                     {0.36f, 0.3f, 0, kWhite},
                     {0.28f, 0.5f, 0, color},
                     {0.04f, 1.1f}},
                    16) +
              Ball(0.15f, 10).Painted(kYellow).Moved({0, 1.12f, 0}))
          .Placed({0.15f, 0.15f, 0}, {0, 0, -14});
    case Hat::Top:
      return BrimmedHat(kOutline.Lighter(0.1f), color, 1.12f, 0.06f, 1.25f, 0.82f).WithGloss(kSatin);
    case Hat::None:
      break;
  }
  return {};
}

Shape HairShape(Hair hair, bool underHat) {
  if (hair == Hair::Bald) return {};
  // Under a hat the main blob tops out at 0.92 and not at 1.14, which leaves room for the crown.
  std::vector<Blob> blobs = {{{0, 0.3f, 0.2f}, {0.95f, underHat ? 0.62f : 0.84f, 0.82f}}};
  const auto addPair = [&](Blob blob) {
    blobs.push_back(blob);
    // The reach is mirrored along with the centre; otherwise both pigtails would lean to the same
    // side.
    blobs.push_back({blob.center * Vec3(-1, 1, 1), blob.radii, blob.reach * Vec3(-1, 1, 1)});
  };
  addPair({{0.8f, 0.5f, -0.2f}, {0.16f, 0.26f, 0.22f}});
  if (hair == Hair::Pigtails) addPair({{1.12f, 0.45f, 0.2f}, Vec3(0.26f), {0.16f, -0.42f, 0}});
  if (hair == Hair::Curly) {
    addPair({{0.92f, 0.5f, 0.1f}, Vec3(0.32f)});
    addPair({{0.8f, 0.1f, 0.5f}, Vec3(0.34f)});
  }
  // The tufts below would poke through a hat, so they are left out. Pigtails and side curls are
  // already in and stay visible.
  if (underHat) return SmoothUnion(blobs, 0.08f, 700);

  if (hair == Hair::Quiff) {
    blobs.push_back({{-0.36f, 0.92f, -0.36f}, Vec3(0.24f), {0.6f, 0.14f, -0.1f}});
    blobs.push_back({{0, 1.05f, -0.15f}, Vec3(0.24f), {0.5f, 0.14f, -0.05f}});
  } else if (hair == Hair::Curly) {
    for (const Blob& curl : Circle(8, 0.56f, 0.98f, Vec3(0.3f)))
      blobs.push_back({curl.center + Vec3(0, 0, 0.1f), curl.radii});
    blobs.push_back({{0, 1.18f, 0.1f}, Vec3(0.36f)});
  } else {
    addPair({{0.17f, 0.95f, -0.34f}, Vec3(0.22f), {0.45f, -0.2f, 0.04f}});
    if (hair == Hair::Bun) blobs.push_back({{0, 1.36f, 0.15f}, {0.4f, 0.34f, 0.4f}});
  }
  return SmoothUnion(blobs, 0.08f, 1300);
}

Shape Moustache() {
  // This is one half. It begins at x = 0.07 with a radius of 0.07, so it touches its mirror image
  // in the middle.
  return Tube({{0.07f, -0.17f, -0.96f}, {0.27f, -0.2f, -0.94f}, {0.46f, -0.15f, -0.88f}, {0.55f, -0.03f, -0.83f}},
              {0.07f, 0.095f, 0.06f, 0.02f}, {.sides = 8, .steps = 3})
      .Paired();
}

Shape Glasses() {
  const Shape rim = Torus(0.31f, 0.032f, 20, 6).Placed({0.36f, 0.29f, -0.96f}, {90, -8, 0});
  return (rim + Capsule({0.66f, 0.32f, -0.9f}, {0.93f, 0.26f, -0.1f}, 0.028f, 6)).Paired().Painted(kOutline);
}

Shape Legs() {
  // The leg starts at -2.4, inside the torso that ends at -2.7, which hides the joint.
  const Shape leg = Capsule({0.36f, -2.4f, 0}, {0.38f, -3.15f, 0}, 0.3f).Painted(kDenim, kMatte);
  return (leg + Ellipsoid({0.33f, 0.22f, 0.48f}, 12).Painted(kHair, kSatin).Moved({0.4f, -3.3f, -0.16f})).Paired();
}

}  // namespace

MeshPtr HeadwearMesh(const EaterLook& look) {
  const auto build = [&] {
    // The party hat is a narrow cone that sits on top of the hair, so the full hairstyle stays
    // with it.
    const bool underHat = look.hat != Hat::None && look.hat != Hat::Party;
    Shape hair = Cached([&] { return HairShape(look.hair, underHat); }, look.hair, underHat);
    // Joined before the paint, so the moustache takes the hair colour; glasses and hat bring their
    // own.
    if (look.moustache) hair += Moustache();
    return hair.Painted(look.hairColor, kSatin) + (look.glasses ? Glasses() : Shape()) +
           HatShape(look.hat, look.hatColor).Placed({0, 0.8f, 0.1f}, {12, 0, 0});
  };
  return CachedMesh(build, look);
}

MeshPtr BodyMesh(const EaterLook& look) {
  const auto build = [&] {
    const Shape torso = Lathe({{0, -2.7f},
                               {0.7f, -2.66f},
                               {0.98f, -2.45f},
                               {1.1f, -2.05f},
                               {1.07f, -1.6f},
                               {0.92f, -1.22f},
                               {0.6f, -0.98f},
                               {0, -0.85f}},
                              20)
                            .Scaled({1, 1, 0.75f});
    const Shape knot = Ellipsoid({0.24f, 0.13f, 0.08f}, 10).Placed({0.2f, -1.42f, -0.72f}, {0, 0, -48}).Paired() +
                       Ball(0.13f, 10).Moved({0, -1.23f, -0.7f});
    const Shape scarf = Torus(0.56f, 0.15f, 18).Placed({0, -1.02f, -0.05f}, {-14, 0, 0}) + knot;
    const Shape buttons = Ellipsoid({0.08f, 0.08f, 0.04f}, 8).Moved({0, -1.85f, -0.79f}).Repeated(2, {0, -0.33f, 0});
    return torso.Painted(look.shirt, 0.15f) + scarf.Painted(look.scarf, kSatin) + buttons +
           (look.build == Build::Standing ? Legs() : Shape());
  };
  // The key must name each field the build reads, or looks that differ only in the missing one
  // would share a mesh.
  return CachedMesh(build, look.shirt, look.scarf, look.build);
}

MeshPtr SleeveMesh(Color shirt) {
  const auto build = [&] {
    return Tube({kZero, {0, -0.14f, 0.42f}, {0, -0.04f, 0.76f}}, {0.3f, 0.26f, 0.22f}, {.sides = 12, .steps = 3})
        .Painted(shirt, 0.15f);
  };
  return CachedMesh(build, shirt);
}

MeshPtr FistMesh(Color skin) {
  const auto sculpt = [] {
    std::vector<Blob> blobs = {{{0.04f, 0, 0.04f}, {0.27f, 0.27f, 0.25f}},
                               {{-0.06f, 0.2f, -0.04f}, Vec3(0.1f), {-0.14f, 0.02f, -0.08f}}};
    // At 0.15 and 0.14 apart with a radius of 0.088 the fingers overlap, so they blend into one
    // fist.
    for (const float y : {-0.17f, -0.02f, 0.12f})
      blobs.push_back({{0.1f, y, -0.17f}, Vec3(0.088f), {-0.24f, 0, -0.02f}});
    return SmoothUnion(blobs, 0.03f, 600);
  };
  return CachedMesh([&] { return Cached(sculpt).Painted(skin, 0.22f); }, skin);
}

}  // namespace zestivo::art
