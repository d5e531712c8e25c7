/*
 * Dresses the ground and the cellar kitchen under it: painted textures, meshes put together from
 * simple solids, materials, scenery, the pot and the chef. The Shape functions only describe
 * geometry; CachedMesh makes meshes of them. GroundSettings and AddScenery both work from a
 * layout's size and need the same layout to fit together, while the kitchen is placed from
 * kPotFloor and kPotRim. AddPot returns the animator, whose Cook and Close triggers start the two
 * clips.
 */
#include "game/minigames/hot_balls/cellar.h"

#include <cmath>

#include "game/art/cache.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/props/kitchenware.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::hot_balls {
namespace {

using namespace art;

constexpr Color kLoam = Color::Hex(0xB5622C);
constexpr Color kPebble = Color::Hex(0xE2BC8C);
constexpr Color kRoot = Color::Hex(0x6E3416);
constexpr Color kStone = Color::Hex(0x9C8A7E);
constexpr Color kHot = Color::Hex(0xFF4A1A);
// The depth of the terrain, and also where the soil wall behind it stands and how deep the grass
// reaches; with separate numbers, gaps could open between them.
constexpr float kDepth = 1.8f;

Color Mix(Color a, Color b, float t) { return a + (b - a) * t; }

// A fixed value from 0 to 1 for each cell, so the soil comes out the same every time. The numbers
// are unsigned, so an overflow just wraps.
float Hash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

/// Crumbly loam with pebbles and thin roots; it tiles.
Color SoilAt(Vec2 uv) {
  const float grain = Noise(uv, {7, 7}) * 0.6f + Noise(uv, {23, 23}) * 0.4f;
  Color color = Mix(kLoam.Darker(0.25f), kLoam.Lighter(0.12f), grain);
  // Crumbs.
  if (Noise(uv, {61, 61}) > 0.72f) color = color.Darker(0.25f);
  // Pebbles, one at most to a cell.
  constexpr int kCells = 5;
  const Vec2 cell = uv * static_cast<float>(kCells);
  const int cx = static_cast<int>(std::floor(cell.x));
  const int cy = static_cast<int>(std::floor(cell.y));
  // About 65 cells in a hundred get a pebble.
  if (Hash(cx, cy) > 0.35f) {
    // The offsets draw other numbers than the test above. Centres stay within 0.3 to 0.7 and sizes
    // within 0.08 to 0.18, so a pebble with its rim reaches at most (0.18 + 0.025) * 1.3 = 0.27
    // sideways: it never leaves its cell, and the neighbouring cells need no look.
    const Vec2 centre{0.3f + 0.4f * Hash(cx + 7, cy), 0.3f + 0.4f * Hash(cx, cy + 11)};
    const float size = 0.08f + 0.1f * Hash(cx + 3, cy + 5);
    const Vec2 d = (cell - Vec2(cx, cy) - centre) / Vec2(1.3f, 1);
    const float distance = std::sqrt(d.x * d.x + d.y * d.y) - size;
    if (distance < 0) {
      // 0 at the rim and 1 in the middle; the half with negative d.y gets only 0.6 of it, which
      // makes the pebble look round.
      const float shade = Clamp01(-distance / size);
      color = Mix(kPebble.Darker(0.2f), kPebble.Lighter(0.25f), shade * (d.y < 0 ? 0.6f : 1));
    } else if (distance < 0.025f) {
      color = color.Darker(0.35f);
    }
  }
  // Thin roots wandering down.
  const float wave = std::sin(uv.y * 6.2831853f * 3 + std::sin(uv.y * 6.2831853f) * 2) * 0.035f;
  for (const float x : {0.18f, 0.63f}) {
    // The added 1 keeps fmod's argument above zero, as the rest can go down to about -0.67.
    // Measuring the shorter way round, with 1 - across, lets a root cross the seam of the texture
    // without a break.
    const float across = std::abs(std::fmod(uv.x - x - wave + 1, 1.0f));
    if (std::min(across, 1 - across) < 0.006f + 0.004f * Noise(uv, {3, 3})) color = Mix(color, kRoot, 0.8f);
  }
  // The corner is plain loam: the walls take their colour from there.
  if (uv.x < 0.02f && uv.y < 0.02f) color = kLoam;
  return color;
}

TexturePtr SoilTexture() {
  return Cached([] { return PaintTexture(256, SoilAt); });
}

/// The earth behind the hollows: darker and cooler, so that a tunnel reads as dug.
TexturePtr BackSoilTexture() {
  return Cached([] {
    return PaintTexture(128, [](Vec2 uv) {
      const float grain = Noise(uv, {6, 6}) * 0.7f + Noise(uv, {19, 19}) * 0.3f;
      return Mix(Color::Hex(0x3A1C0E), Color::Hex(0x6A3518), grain);
    });
  });
}

// The body is white, and the hot and cold colours are in the ball materials. The stem starts at
// 0.85 of the radius, inside the ball, so no gap shows.
Shape BallShape() {
  // A round pepper: a ball with a little curled stem and a cap of leaves.
  return Ball(kBallRadius, 18).Painted(kWhite, kGlossy) +
         Capsule({0, kBallRadius * 0.85f, 0}, {0.06f, kBallRadius * 1.35f, -0.04f}, 0.045f, 6).Painted(kStem, kSatin) +
         Ellipsoid({0.14f, 0.04f, 0.14f}, 8).Painted(kStem.Darker(0.1f), kSatin).Moved({0, kBallRadius * 0.9f, 0});
}

// The seed fixes the leaf shades, so one seed gives the same plant each time. The leaves alternate
// sides, from 0.4 up to 1.4 on a stalk of 1.6.
Shape PepperPlant(uint64_t seed) {
  RandomStream whims(seed);
  Shape plant = Capsule({0, 0, 0}, {0, 1.6f, 0}, 0.06f, 6).Painted(kStem, kSatin);
  for (int i = 0; i < 5; ++i) {
    const float y = 0.4f + 0.25f * static_cast<float>(i);
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    plant += Ellipsoid({0.32f, 0.06f, 0.16f}, 8)
                 .Painted(kGrass.Darker(0.15f * whims.Unit()), kSatin)
                 .Placed({side * 0.25f, y, 0}, {0, 0, side * 25});
  }
  return plant;
}

Shape Grass(float width) {
  Shape grass = Box({width + 2, 0.35f, kDepth + 0.2f}, 0.12f).Painted(kGrass, kSatin).Moved({0, 0.1f, kDepth / 2});
  // A fixed seed: the blades depend on the width alone, which is also what AddScenery passes to
  // CachedMesh beside the function.
  RandomStream whims(7);
  for (float x = -width / 2 - 0.8f; x < width / 2 + 0.8f; x += 0.22f) {
    const float height = whims.Range(0.2f, 0.45f);
    grass += Capsule({x, 0.1f, -0.05f}, {x + whims.Range(-0.08f, 0.08f), 0.1f + height, -0.08f}, 0.035f, 4)
                 .Painted(kGrass.Lighter(whims.Range(0, 0.2f)), kSatin);
  }
  return grass;
}

/// Rough stones stacked up each side of the ground.
Shape StoneSide(float height, uint64_t seed) {
  RandomStream whims(seed);
  Shape stones;
  for (float y = -0.6f; y < height; y += 0.7f) {
    for (int column = 0; column < 2; ++column) {
      const float w = whims.Range(0.6f, 0.9f);
      stones += Box({w, 0.62f, 0.8f}, 0.2f)
                    .Painted(kStone.Lighter(whims.Range(0, 0.2f)).Darker(whims.Range(0, 0.15f)), kMatte)
                    .Moved({static_cast<float>(column) * 0.75f + whims.Range(-0.05f, 0.05f), y, 0});
    }
  }
  return stones;
}

Shape PotBody() {
  const float r = kPotHalfWidth + 0.15f;
  const float h = kPotRim - kPotFloor;
  // The profile runs along the underside, up the outside, over the rim and down the inside to a
  // floor 0.2 thick. The inner wall stays at least 0.05 outside kPotHalfWidth, which leaves room
  // for the soup.
  return Lathe({{0, 0},
                {r - 0.1f, 0},
                {r, 0.15f},
                {r + 0.05f, h - 0.1f},
                {r + 0.2f, h},
                {r + 0.2f, h + 0.12f},
                {r - 0.05f, h + 0.12f},
                {r - 0.1f, 0.2f},
                {0, 0.2f}},
               28)
             .Painted(Color::Hex(0xC0502E), kGlossy) +
         Torus(0.22f, 0.06f, 12, 6).Painted(Color::Hex(0x5A2A1A)).Placed({r + 0.2f, h * 0.7f, 0}, {0, 0, 90}) +
         Torus(0.22f, 0.06f, 12, 6).Painted(Color::Hex(0x5A2A1A)).Placed({-r - 0.2f, h * 0.7f, 0}, {0, 0, 90});
}

Shape Soup() { return Rod(kPotHalfWidth, 0.08f, 0.02f, 24).Painted(Color::Hex(0xFF5A1F), 0.8f); }

Shape Lid() {
  // The same radius as the outer edge of the pot's rim.
  const float r = kPotHalfWidth + 0.35f;
  return Lathe({{0, 0}, {r, 0}, {r - 0.05f, 0.1f}, {0.3f, 0.35f}, {0, 0.38f}}, 28).Painted(kSteel, kGlossy) +
         Ball(0.14f, 10).Painted(Color::Hex(0x5A2A1A)).Moved({0, 0.45f, 0});
}

Shape Stove() {
  // The top of the slab is at 0, so the pot, placed at the same height, stands on it.
  return Box({4.4f, 0.5f, 2.4f}, 0.1f).Painted(Color::Hex(0x3A3F58), kSatin).Moved({0, -0.25f, 0}) +
         Torus(1.1f, 0.06f, 24, 6).Painted(Color::Hex(0x222433), kSatin).Moved({0, 0.02f, 0});
}

}  // namespace

DestructibleTerrain::Settings GroundSettings(const Layout& layout) {
  // Dividing the size by 3.2 keeps the soil at one scale in every layout: a width of 6.4 gives 2,
  // one of 12.8 gives 4.
  return {.material = {.texture = SoilTexture(),
                       .uvScale = {layout.Width() / 3.2f, layout.Height() / 3.2f},
                       .gloss = 0.25f},
          .look = {.face = kWhite, .wallNear = Color::Hex(0xE8A064), .wallFar = Color::Hex(0x5A2C14)},
          .blockSize = layout.blockSize,
          .simplifyEpsilonPercent = 1.5f,
          .resolutionX = layout.columns,
          .resolutionY = layout.rows,
          .depth = kDepth};
}

void AddScenery(Node& level, const Layout& layout) {
  const float width = layout.Width();
  const float height = layout.Height();
  Node& set = level.AddChild("Scenery");
  // The earth behind the hollows.
  AddWall(set, {.texture = BackSoilTexture(), .center = {0, height / 2, kDepth}, .size = {width, height}, .tile = 3});
  // The garden on top: sky, grass and a row of pepper plants.
  AddWall(set, {.texture = Cached([] {
                  return PaintTexture(64, [](Vec2 uv) {
                    return Mix(Color::Hex(0xFFE2A8), Color::Hex(0x8FD3FF), SmoothStep(0.0f, 0.8f, uv.y));
                  });
                }),
                .center = {0, height + 6, 6},
                .size = {40, 14},
                .tile = 14});
  AddTrim(set, "Grass", CachedMesh([width] { return Grass(width); }, width), {.position = {0, height, 0}});
  // The plants stand in the middle of each quarter: a width of 8 puts them at -3, -1, 1 and 3.
  const float step = width / 4;
  for (int i = 0; i < 4; ++i) {
    const float x = -width / 2 + step * (static_cast<float>(i) + 0.5f);
    // The index seeds the plant and is also handed to CachedMesh, to tell the four meshes apart.
    Node& plant = AddTrim(set, "Plant", CachedMesh([i] { return PepperPlant(static_cast<uint64_t>(i) + 3); }, i),
                          {.position = {x, height + 0.2f, 0.4f}});
    AddPepper(plant, {.kind = PepperKind::Chili, .color = i % 2 ? kRed : kOrange, .detail = Detail::Crowd},
              {.position = {0.3f, 1.0f, -0.1f}, .euler = {70, 0, 20}, .scale = Vec3(0.35f)});
    AddPepper(plant, {.kind = PepperKind::Chili, .color = kRed, .detail = Detail::Crowd},
              {.position = {-0.3f, 1.3f, -0.1f}, .euler = {80, 0, -15}, .scale = Vec3(0.3f)});
    plant.Add<Sway>({.degrees = 4, .period = 2.2f + 0.3f * static_cast<float>(i)});
  }
  // Stone walls down both sides of the ground and the cellar.
  for (const float side : {-1.0f, 1.0f}) {
    // The stack grows to the right from its origin, so the left one moves out by a column's 0.75:
    // at a width of 8 the columns stand near 4.42 and 5.17 on the right, -4.42 and -5.17 on the
    // left.
    AddTrim(set, "Stones", CachedMesh([height] { return StoneSide(height + 7, 11); }, height),
            {.position = {side * (width / 2 + 0.42f) - (side > 0 ? 0 : 0.75f), kPotFloor - 0.3f, 0.3f}});
  }
  // The cellar kitchen below: tiled wall, a shelf of jars and strings of dried chilies.
  AddWall(set, {.texture = WallTiles(Color::Hex(0xFFE9C2), Color::Hex(0xE0B98A)),
                .center = {0, kPotRim - 5, 2.5f},
                .size = {30, 12},
                .tile = 1.6f});
  AddFloor(set, {.texture = Checker(Color::Hex(0xF3D4A0), Color::Hex(0xD9A86C)),
                 .center = {0, kPotFloor - 0.5f, 0},
                 .size = {30, 8},
                 .tile = 1.2f});
  AddTrim(set, "Shelf", CachedMesh([] { return Shelf(3.2f); }), {.position = {-3.4f, kPotRim - 0.6f, 2.2f}});
  AddTrim(set, "Jar", CachedMesh([] { return Jar(kRed, kYellow); }),
          {.position = {-3.9f, kPotRim - 0.45f, 2.1f}, .scale = Vec3(0.6f)});
  AddTrim(set, "Jar", CachedMesh([] { return Jar(kGreen, kRed); }),
          {.position = {-3.0f, kPotRim - 0.45f, 2.1f}, .scale = Vec3(0.55f)});
  AddTrim(set, "Chilies", CachedMesh([] { return ChiliString(); }), {.position = {3.6f, kPotRim - 0.2f, 2.2f}});
  AddTrim(set, "Stove", CachedMesh(Stove), {.position = {0, kPotFloor, 0.6f}});
}

Animator& AddPot(Node& level) {
  Node& pot = level.AddChild("Pot", {.position = {0, kPotFloor, 0.6f}});
  // Has to stay the first child: the Cook clip finds it as pot.Child(0).
  AddModel(pot, "Body", CachedMesh(PotBody));
  Node& soup = AddTrim(pot, "Soup", CachedMesh(Soup), {.position = {0, 0.9f, 0}}, {.glow = 0.5f});
  // A child of the level, not the pot, so the Close clip moves it in level coordinates and lidOn
  // counts from kPotRim.
  Node& lid = AddModel(level, "Lid", CachedMesh(Lid),
                       {.position = {kPotHalfWidth + 1.3f, kPotFloor + 0.9f, 0.2f}, .euler = {0, 0, 68}});
  auto& animator = pot.Add<Animator>();
  const Vec3 lidAside = lid.LocalPosition();
  const Vec3 lidOn{0, kPotRim + 0.15f, 0.6f};
  animator.AddState("Idle");
  // Each track ends at the scale it began with, so the loop has no jump.
  animator.AddState("Cook", Clip(1.2f)
                                .Scale(soup, {{0, Vec3(1)}, {0.6f, Vec3(1, 1.6f, 1)}, {1.2f, Vec3(1)}})
                                .Scale(pot.Child(0), {{0, Vec3(1)}, {0.3f, Vec3(1.04f, 0.97f, 1.04f)}, {0.6f, Vec3(1)}})
                                .Looping());
  // The lid goes by way of a point 1.2 above its seat, level by then, and comes straight down
  // instead of through the pot's wall.
  animator.AddState("Close", Clip(0.6f)
                                 .Position(lid, {{0, lidAside}, {0.3f, lidOn + Vec3(0, 1.2f, 0)}, {0.6f, lidOn}})
                                 .Euler(lid, {{0, Vec3(0, 0, 68)}, {0.3f, kZero}, {0.6f, kZero}}));
  // From any state, so Close also cuts in while Cook is looping.
  animator.AnyState().OnTrigger("Cook", "Cook");
  animator.AnyState().OnTrigger("Close", "Close");
  return animator;
}

art::Eater& AddChef(Node& level) {
  return AddEater(level,
                  {.look = {.skin = kSkinTan,
                            .hair = Hair::Curly,
                            .hat = Hat::Chef,
                            .hatColor = kPorcelain,
                            .moustache = true,
                            .build = Build::Bust,
                            .shirt = kPorcelain,
                            .scarf = kRed},
                   .chinUp = 8},
                  {.position = {-2.6f, kPotFloor + 1.5f, 0.9f}, .euler = {0, -20, 0}, .scale = Vec3(0.85f)});
}

Material HotBallMaterial() { return {.color = kHot, .gloss = 1, .glow = 0.4f}; }
Material ColdBallMaterial() { return {.color = Color::Hex(0xB9D87A), .gloss = 0.6f}; }

MeshPtr BallMesh() { return CachedMesh(BallShape); }

void WarmUpCellar() {
  // The results are not used: asking once fills the caches that later calls read. The pot and lid
  // are asked for by the same functions as in AddPot.
  SoilTexture();
  BackSoilTexture();
  BallMesh();
  CachedMesh(PotBody);
  CachedMesh(Lid);
}

}  // namespace zestivo::hot_balls
