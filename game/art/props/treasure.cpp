/*
 * Builds gold and jewels mostly from turned profiles, with colour steps in the profiles standing
 * in for finer relief. The heap scatters copies of a simpler coin over a mound, while the gem is
 * split into separate triangles to get hard facets. Several parts overlap on purpose so that their
 * joins stay hidden.
 */
#include "game/art/props/treasure.h"

#include "engine/core/random.h"
#include "game/art/palette.h"
#include "game/art/shapes/solids.h"

namespace zestivo::art {
namespace {

constexpr Color kDeepGold = Color::Hex(0xF09A10);

/// Gives every triangle vertices and a shade of its own, so that each catches the light as one facet.
Shape Faceted(const Shape& shape) {
  MeshData facets;
  for (const uint32_t index : shape.Data().indices) {
    Vertex vertex = shape.Data().vertices[index];
    // The count is read before the vertex is added, so all three corners of a triangle get the
    // same step: 0, 0.16 or 0.32 lighter, in turn.
    vertex.color = vertex.color.ToColor().Lighter(0.16f * (facets.vertices.size() / 3 % 3));
    facets.indices.push_back(facets.vertices.size());
    facets.vertices.push_back(vertex);
  }
  facets.RecalculateNormals();
  return Shape(std::move(facets));
}

/// Lies flat, and has no underside.
Shape LyingCoin() {
  // The profile starts at the rim instead of at radius 0, which leaves the bottom open.
  return Lathe(
      {{0.5f, -0.08f, 0, kDeepGold}, {0.5f, 0.05f, 0, kCoin.Lighter(0.35f)}, {0.36f, 0.08f, 0, kCoin}, {0, 0.08f}}, 10);
}

}  // namespace

Shape GoldCoin(int sides) {
  const Color face = kCoin.Lighter(0.3f);
  return Lathe({{0, -0.07f, 0, face},
                {0.29f, -0.07f, 0, kDeepGold},
                {0.37f, -0.1f, 0, kCoin},
                {0.5f, -0.06f},
                {0.5f, 0.06f},
                {0.37f, 0.1f, 0, kDeepGold},
                {0.29f, 0.07f, 0, face},
                {0, 0.07f}},
               sides)
      .Turned({90, 0, 0});
}

Shape GoldenKey() {
  const Shape bow = Torus(0.36f, 0.16f, 16, 6).Placed({0, 0.48f, 0}, {90, 0, 0});
  const Shape shaft = Capsule({0, 0, 0}, {0, -0.86f, 0}, 0.14f, 8);
  const Shape collar = Ellipsoid({0.26f, 0.1f, 0.22f}, 8).Moved({0, -0.1f, 0});
  // A comb whose straight back lies at x = 0, inside the shaft, so no seam shows.
  const Shape teeth = Extrusion({{0, -0.36f},
                                 {0.48f, -0.36f},
                                 {0.48f, -0.56f},
                                 {0.3f, -0.56f},
                                 {0.3f, -0.68f},
                                 {0.48f, -0.68f},
                                 {0.48f, -0.88f},
                                 {0, -0.88f}},
                                0.2f, 0.05f);
  // Deeper in colour towards the sides, which outlines it against a pale scene.
  const auto gold = [](Vec3 p) { return Lerp(kDeepGold, kCoin.Lighter(0.2f), SmoothStep(0, 0.13f, std::abs(p.z))); };
  // Its radius of 0.24 is larger than the bow's opening of 0.2, which buries its edge in the ring.
  // It joins after the gold is painted and so stays red.
  const Shape ruby = Ellipsoid({0.24f, 0.24f, 0.15f}, 8).Painted(kRed).Moved({0, 0.48f, 0});
  return (bow + shaft + collar + teeth).PaintedBy(gold) + ruby;
}

Shape Gem(Color color) {
  return Faceted(Lathe({{0, -0.5f, 0, color.Darker(0.2f)}, {0.5f, 0.1f, 0, color}, {0.3f, 0.35f}, {0, 0.35f}}, 7));
}

Shape HeapOfCoins(Vec3 radii, int coins, float coinSize, int seed) {
  const auto heightAt = [](float reach) { return std::cos(reach * kPi / 2); };
  std::vector<ProfilePoint> profile;
  for (const float reach : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) profile.push_back({reach, heightAt(reach)});
  Shape heap = Lathe(profile, 12).Painted(kDeepGold, kSatin).Scaled(radii);

  // A sunflower's spiral covers the mound evenly.
  RandomStream random(seed);
  const Shape coin = LyingCoin();
  for (int i = 0; i < coins; ++i) {
    // The root gives each coin an equal share of the ground. Of 100 coins the first lies at 0.05
    // of the radius and the last at 0.95, inside the mound's edge.
    const float reach = std::sqrt((i + 0.3f) / coins) * 0.95f;
    const Vec3 out = AngleAxis(137.5f * i, kUp) * kForward;
    // Each coin draws its lift here and its wobble below from the one stream, so an added or
    // reordered draw changes the heap that a seed gives.
    const Vec3 place = (out * reach + kUp * heightAt(reach)) * radii + kUp * coinSize * random.Range(0.08f, 0.2f);
    // Leans the coin outwards as the mound steepens: not at all at the top, most at the foot.
    const Vec3 slope = out * (1.3f * std::sin(reach * kPi / 2) * radii.y / radii.x);
    const Quat tilt = FromToRotation(kUp, Normalized(kUp + slope + random.InSphere() * 0.45f));
    heap += coin.Transformed(ComposeMatrix(place, tilt, Vec3(coinSize)));
  }
  return heap;
}

Shape VideoBadge() {
  const Shape play = Extrusion({{-0.14f, -0.21f}, {0.23f, 0}, {-0.14f, 0.21f}}, 0.08f, 0.02f);
  // Made 0.4 deep and then flattened to 0.16, because Box caps the rounding at half the shortest
  // side. A box 0.16 deep from the start could round its corners by 0.08 at most, not 0.19.
  return Box({1, 0.76f, 0.4f}, 0.19f).Scaled({1, 1, 0.4f}).Painted(kGoGreen) + play.Moved({0, 0, -0.1f});
}

}  // namespace zestivo::art
