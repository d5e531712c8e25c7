/*
 * Models and places the workshop around the pepper: wall, floor, cloth, shelves, counter, candles
 * and bench things, and apart from them the cauldron. The shape functions build their pieces
 * around their own origin, and the callers move them into the set. AddWorkshop merges the still
 * pieces into two cached meshes, while flames, bubbles, steam and the bobbing brew get nodes of
 * their own because they move. The candle tables are read both for the wax and for the flames,
 * which keeps the two together.
 */
#include "game/minigames/magic_pepper/workshop.h"

#include "game/art/effects/idle_motions.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/effects/streams.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/magic_pepper/models.h"

namespace zestivo::magic_pepper {
namespace {

using namespace art;

constexpr float kWallZ = 5.2f;
constexpr Color kStone = Color::Hex(0xA9B3DE);
constexpr Color kGrout = Color::Hex(0x8592C6);
constexpr Color kOak = Color::Hex(0xB86F3C);
// Goes by the same index as kCandleHeights, so a candle added here needs a height there, and the
// loops over both count to 2.
constexpr Vec3 kCandles[] = {{-2.15f, 0, -1.7f}, {2.35f, 0, 0.4f}};

/// A glossy bottle of a few kinds, standing on y = 0.
Shape Potion(int kind, Color liquid) {
  const Color cork = Color::Hex(0xC8915A);
  // Shelves pass kinds 0 to 4, so 4 wraps round to the flask, which turns up twice as often as the
  // others.
  switch (kind % 4) {
    case 0:  // A round flask.
      // The profile starts and ends at radius 0, which closes the bottle at both ends. Two points
      // share the height 0.8: there the neck steps in from 0.12 to the cork's 0.1 and the colour
      // changes.
      return Lathe({{0, 0, 0, liquid},
                    {0.3f, 0.02f, 0.12f},
                    {0.36f, 0.3f, 0.18f},
                    {0.13f, 0.62f, 0.06f, liquid.Lighter(0.4f)},
                    {0.12f, 0.8f},
                    {0.1f, 0.8f, 0, cork},
                    {0.1f, 0.95f, 0.03f},
                    {0, 0.95f}},
                   14);
    case 1:  // A tall bottle.
      return Lathe({{0, 0, 0, liquid},
                    {0.2f, 0, 0.05f},
                    {0.2f, 0.7f, 0.1f},
                    {0.08f, 0.85f, 0.04f, liquid.Lighter(0.4f)},
                    {0.07f, 1.05f},
                    {0.08f, 1.05f, 0, cork},
                    {0.08f, 1.18f, 0.02f},
                    {0, 1.18f}},
                   12);
    case 2:  // A cone with a round stopper.
      return Lathe({{0, 0, 0, liquid},
                    {0.34f, 0, 0.06f},
                    {0.1f, 0.6f, 0.04f, liquid.Lighter(0.4f)},
                    {0.09f, 0.72f},
                    {0, 0.72f}},
                   14) +
             Ball(0.11f, 10).Painted(kGold).Moved({0, 0.8f, 0});
    default:  // A squat jar.
      return Jar(liquid, Color::Hex(0x8A5A34)).Scaled({1.1f, 0.8f, 1.1f});
  }
}

Shape Book(Vec3 size, Color cover) {
  // The pages are a little wider than the cover but shifted by 0.02, so they show on the +x side
  // only. At width 1.1 they run from -0.541 to 0.581 inside a cover from -0.55 to 0.55, which
  // leaves a spine at -x.
  return Box(size, 0.04f).Painted(cover, kSatin) +
         Box({size.x * 1.02f, size.y * 0.92f, size.z * 0.9f}, 0.02f).Painted(kCream, kMatte).Moved({0.02f, 0, 0});
}

/// A shelf on the wall with a row of potions and books. `seed` varies what stands where.
Shape StockedShelf(float width, int seed) {
  constexpr Color kLiquids[] = {Color::Hex(0x3FD6E0), kPink, kOrange, Color::Hex(0x8BE04E), kYellow, kRed, kMagic};
  Shape shelf = Shelf(width, kOak);
  float x = -width / 2 + 0.35f;
  // Fills the shelf from left to right until the next place would come too near the end: a width
  // of 2.9 starts at x = -1.1 and stops at 1.15. The seed goes into array indices, so it must not
  // be negative.
  for (int i = 0; x < width / 2 - 0.3f; ++i) {
    const int kind = (i + seed) % 6;
    if (kind == 5) {
      for (int book = 0; book < 3; ++book) {
        const Color cover = std::array{kRed, kSkyBlue, kGreen, kPurple}[(book + seed) % 4];
        // As 7 leaves 1 when divided by 3, three books in a row get three different heights: seed
        // 0 gives 0.62, 0.72 and 0.82.
        const float height = 0.62f + 0.1f * ((book * 7 + seed) % 3);
        // The box is centred on its middle, so half its height lifts it onto the shelf. The third
        // book leans on its neighbours.
        shelf += Book({0.16f, height, 0.5f}, cover)
                     .Placed({x + 0.17f * book, height / 2, -0.35f}, {0, 0, book == 2 ? -14.0f : 0});
      }
      x += 0.75f;
      continue;
    }
    const float scale = 0.8f + 0.12f * ((i * 5 + seed) % 3);
    // Steps of 3 through 7 colours meet each colour once before any comes back, so potions close
    // together differ.
    shelf += Potion(kind, kLiquids[(i * 3 + seed) % 7]).Placed({x, 0, -0.38f}, {0, 25.0f * i, 0}, scale);
    // Bigger bottles take more room: a scale of 0.8 moves on by 0.588, and 1.04 by 0.674.
    x += 0.36f * scale + 0.3f;
  }
  return shelf;
}

Shape Shelves() {
  Shape shelves;
  shelves += StockedShelf(2.9f, 0).Moved({-3.6f, 6.3f, kWallZ});
  shelves += StockedShelf(2.9f, 3).Moved({3.6f, 6.3f, kWallZ});
  shelves += StockedShelf(2.6f, 5).Moved({-3.8f, 8.6f, kWallZ});
  shelves += StockedShelf(2.6f, 2).Moved({3.8f, 8.6f, kWallZ});
  return shelves;
}

/// Behind the wizard: a cabinet whose top holds jars and a stack of books.
Shape BackCounter() {
  // The body is 1.6 deep and centred 0.8 behind kBackCounterZ, which puts its front exactly there.
  Shape counter = Box({12, kBackCounterTop, 1.6f}, 0.1f, 2)
                      .Painted(kOak.Darker(0.1f), kSatin)
                      .Moved({0, kBackCounterTop / 2, kBackCounterZ + 0.8f});
  counter +=
      Box({12.3f, 0.18f, 1.8f}, 0.07f, 2).Painted(kOak, kSatin).Moved({0, kBackCounterTop, kBackCounterZ + 0.8f});
  for (const float x : {-4.5f, -1.5f, 1.5f, 4.5f}) {
    // Doors are 2.4 wide and 3 apart, so 0.6 of the cabinet shows between them. They stand 0.07
    // proud of the front.
    counter +=
        Box({2.4f, 2.2f, 0.1f}, 0.06f).Painted(kOak.Lighter(0.08f), kSatin).Moved({x, 1.5f, kBackCounterZ - 0.02f});
    counter += Ball(0.09f, 8).Painted(kGold).Moved({x + 0.9f, 1.6f, kBackCounterZ - 0.1f});
  }
  // The slab is 0.18 thick and centred on kBackCounterTop, so things stand half of that higher, at
  // 3.19.
  const float top = kBackCounterTop + 0.09f;
  counter += Potion(0, kMagicPink).Placed({-2.3f, top, kBackCounterZ + 0.5f}, kZero, 1.2f);
  counter += Potion(1, Color::Hex(0x3FD6E0)).Placed({-1.7f, top, kBackCounterZ + 0.7f}, kZero, 1.1f);
  counter += Potion(3, kYellow).Placed({2.0f, top, kBackCounterZ + 0.6f}, kZero, 1.2f);
  for (int i = 0; i < 3; ++i) {
    const Color cover = std::array{kPurple, kRed, kSkyBlue}[i];
    // Books are 0.22 thick and stacked every 0.23, which leaves a sliver between them, and they
    // are turned by -8, 4 and 16 degrees.
    counter += Book({1.1f, 0.22f, 0.8f}, cover)
                   .Placed({2.7f, top + 0.11f + 0.23f * i, kBackCounterZ + 0.7f}, {0, 12.0f * i - 8, 0});
  }
  counter += Gem(Color::Hex(0x5BE3FF)).Placed({-2.75f, top + 0.25f, kBackCounterZ + 0.4f}, {0, 20, 0}, 0.45f);
  return counter;
}

Shape Candle(float height) {
  Shape candle = Rod(0.16f, height, 0.05f, 12).Painted(kPorcelain, kSatin).Moved({0, height / 2, 0});
  // A run of wax down the side, from just under the rim.
  candle +=
      Capsule({0.12f, height - 0.05f, -0.08f}, {0.14f, height - 0.3f, -0.1f}, 0.05f, 6).Painted(kPorcelain, kSatin);
  candle += Lathe({{0, 0, 0, kGold}, {0.34f, 0, 0.04f}, {0.3f, 0.08f}, {0, 0.08f}}, 16);
  return candle + Rod(0.015f, 0.1f, 0, 4).Painted(kOutline, 0).Moved({0, height + 0.05f, 0});
}

constexpr float kCandleHeights[] = {0.9f, 0.65f};

/// On a little brass stand, with mist swirling inside.
Shape CrystalBall() {
  const Shape stand = Lathe(
      {{0, 0, 0, kGold}, {0.55f, 0, 0.05f}, {0.5f, 0.12f, 0.04f}, {0.28f, 0.22f}, {0.36f, 0.42f, 0.04f}, {0, 0.42f}},
      20);
  // The swirl lies between -1 and 1. Below -0.3 the glass is plain blue, above 0.8 plain pink, and
  // it blends in between.
  const Shape ball = Ball(0.62f, 24).PaintedBy([](Vec3 p) {
    const float swirl = std::sin(p.x * 7 + p.y * 4) * std::cos(p.z * 6 - p.y * 3);
    return Lerp(Color::Hex(0xA6F0FF), kMagicPink.Lighter(0.3f), SmoothStep(-0.3f, 0.8f, swirl));
  });
  // The ball's lowest point is 1.0 - 0.62 = 0.38, a little under the stand's rim at 0.42, so it
  // sits in the stand without a gap.
  return stand + ball.Moved({0, 1.0f, 0});
}

/// Rolled up and tied, lying along x.
Shape Scroll() {
  const Shape roll = Capsule({-0.7f, 0, 0}, {0.7f, 0, 0}, 0.16f, 14).Painted(kCream, kMatte);
  const Shape ends = Torus(0.17f, 0.04f, 14, 6).Turned({0, 0, 90}).Painted(Color::Hex(0xD9A86C), kSatin);
  const Shape ribbon = Torus(0.175f, 0.035f, 14, 6).Turned({0, 0, 90}).Painted(kRed, kSatin);
  return roll + ends.Moved({0.62f, 0, 0}).Paired() + ribbon;
}

Shape BenchThings() {
  Shape things;
  for (int i = 0; i < 2; ++i) things += Candle(kCandleHeights[i]).Moved(kCandles[i]);
  // An open spell book at the right.
  const Shape page = Box({0.9f, 0.05f, 1.2f}, 0.03f).Painted(kCream, kMatte);
  Shape book = Box({2, 0.12f, 1.3f}, 0.05f).Painted(kRed.Darker(0.2f), kSatin) +
               page.Placed({0.46f, 0.1f, 0}, {0, 0, -6}) + page.Placed({-0.46f, 0.1f, 0}, {0, 0, 6});
  for (int line = 0; line < 4; ++line) {
    // The pair mirrors the line onto the left page, so one pass writes on both.
    book += Box({0.6f, 0.02f, 0.06f}, 0.01f).Painted(kSlate, 0).Moved({0.45f, 0.16f, -0.4f + 0.25f * line}).Paired();
  }
  things += book.Placed({2.5f, 0, -2.5f}, {0, -25, 0}, 0.85f);
  // Scattered crystals at the left.
  things += Gem(kPink).Placed({-2.6f, 0.2f, -3.2f}, {20, 30, 10}, 0.5f) +
            Gem(Color::Hex(0x5BE3FF)).Placed({-2.1f, 0.15f, -3.6f}, {-15, 60, 25}, 0.38f);
  // Nearer still, for taller screens.
  things += CrystalBall().Placed({-1.35f, 0, -5.7f}, kZero, 0.6f);
  things += Scroll().Placed({1.5f, 0.13f, -6.1f}, {0, 28, 0}, 0.8f);
  const Shape star = Extrusion(RoundCorners(StarOutline(5, 1, 0.5f), 0.2f, 2), 0.05f, 0.02f).Painted(kGold);
  // Not points in space: x and y are the place on the bench, with y used as z, and the third
  // number is the turn in degrees.
  for (const Vec3& spot : {Vec3(0.3f, -5.6f, 20), Vec3(-0.5f, -7.2f, -10), Vec3(2.4f, -4.9f, 40)}) {
    things += star.Placed({spot.x, 0.03f, spot.y}, {90, spot.z, 0}, 0.16f);
  }
  return things;
}

TexturePtr StarCloth() {
  return Cached([] {
    return PaintTexture(128, [](Vec2 uv) {
      // Cuts the cloth into 4 by 4 cells with the origin in the middle of each, so one star
      // formula draws 16 stars.
      const Vec2 cell = glm::fract(uv * 4.0f) - 0.5f;
      const float angle = std::atan2(cell.y, cell.x);
      // The cosine peaks five times in a full turn, once per tip. The edge lies at 0.12 on a tip
      // and at 0.12 * 0.55 = 0.066 between two, and the fourth power makes the tips narrow.
      const float reach = 0.12f * (0.55f + 0.45f * std::pow(std::abs(std::cos(2.5f * angle)), 4.0f));
      // The limits run downwards, so this is 1 within 0.02 of the cloth's border and fades to 0 at
      // 0.03.
      const float hem = SmoothStep(0.03f, 0.02f, std::min(std::min(uv.x, 1 - uv.x), std::min(uv.y, 1 - uv.y)));
      const Color cloth = Lerp(Color::Hex(0x5A3FB8), kGold, std::max(hem, Coverage(glm::length(cell) - reach, 0.02f)));
      return cloth;
    });
  });
}

}  // namespace

LightAndShadowSettings CandleLight() {
  return {
      .customSkyBox = Sky{.top = Color::Hex(0xB9A8F0), .horizon = Color::Hex(0xFFD9B0), .bottom = Color::Hex(0xE0A070)},
      .customSun = CustomSun{.euler = {42, 216, 0}, .light = {.color = Color::Hex(0xFFE6C4), .intensity = 1.1f}},
      .customShadowDistance = 30};
}

void AddWorkshop(Node& set) {
  AddWall(set, {WallTiles(kStone, kGrout), {0, 7, kWallZ}, {26, 16}, 2.6f});
  // Centred at z = -2.5 and 15.4 deep, so its far edge meets the wall at -2.5 + 7.7 = 5.2.
  AddFloor(set, {Planks(kOak.Lighter(0.15f)), {0, 0, -2.5f}, {18, 15.4f}, 2.2f});
  // Lies 0.02 above the planks, as two surfaces at the same height would flicker.
  AddFloor(set, {StarCloth(), {0, 0.02f, -0.3f}, {3.6f, 3.6f}, 3.6f});
  AddModel(set, "Room", CachedMesh([] { return Shelves() + BackCounter(); }));
  AddModel(set, "BenchThings", CachedMesh(BenchThings));
  for (int i = 0; i < 2; ++i) {
    // The wick ends 0.1 above the wax, so the flame starts 0.02 over its tip.
    Node& wick = set.AddChild("Candle", {.position = kCandles[i] + kUp * (kCandleHeights[i] + 0.12f)});
    AddFlame(wick, {.euler = kPointingUp, .scale = 0.22f, .reach = 0.35f});
  }
}

void AddCauldron(Node& set, Vec3 place) {
  Node& node = set.AddChild("Cauldron", {.position = place});
  AddModel(node, "Pot", CachedMesh(Cauldron));
  AddTrim(node, "Brew", CachedMesh(Brew), {.position = {0, kBrewHeight, 0}}, {.glow = 0.7f})
      .Add<Bob>({.distance = 0.03f, .period = 1.3f});
  // Hangs on the cauldron's node rather than on the brew, so the bubbles' source doesn't bob along
  // with it.
  Node& surface = node.AddChild("Bubbles", {.position = {0, kBrewHeight + 0.05f, 0}, .euler = kPointingUp});
  // At 9 a second and at most 0.9 seconds of life, about 8 bubbles are alive at once, well under
  // the limit of 24.
  surface.Add<ParticleEmitter>(
      {.rate = 9,
       .maxParticles = 24,
       .shape = EmitterShape::Cone(10, 0.8f),
       .lifetime = {0.5f, 0.9f},
       .speed = {0.3f, 0.6f},
       .size = {0.16f, 0.3f},
       .color = OneOf({kBrew, kBrew.Lighter(0.4f)}),
       .sizeOverLife = PopAndShrink(0.3f, 0.85f),
       .look = {.mesh = CachedMesh([] { return Ball(0.5f, 8); }), .material = {.glow = 0.5f}}});
  ParticleEmitter& steam = AddSteam(surface, {.scale = 0.8f});
  steam.Options.colorOverLife = {{0, kBrew.Lighter(0.7f).WithAlpha(0.85f)}, {1, kBrew.Lighter(0.9f).WithAlpha(0)}};
}

}  // namespace zestivo::magic_pepper
