/*
 * Dresses the set: wall, counter, ornaments and the visible part of the belts. Patterns are
 * painted in code and cached by their colour, as are the meshes that depend on the decor, so a
 * cached mesh must not depend on anything else that varies. Moving parts get a swaying or
 * scrolling component and need no update here.
 */
#include "game/minigames/pick_the_papper/sushi_bar.h"

#include "game/art/effects/idle_motions.h"
#include "game/art/effects/scrolling.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/pick_the_papper/ornaments.h"

namespace zestivo::pick_the_papper {
namespace {

using namespace art;

constexpr float kWallZ = 5.2f;
constexpr float kCounterBack = 2.1f;
constexpr float kSlatLength = 0.8f;

/// Overlapping fans of arcs.
TexturePtr Waves(Color paper) {
  const auto colorAt = [=](Vec2 uv) {
    // Each row of fans covers the one above it, so the lowest fan that holds the point shows.
    for (int row = -2; row < 5; ++row) {
      // Each row is shifted by half a fan and raised by 0.25, so four rows make one whole tile and
      // the pattern repeats without a seam. At uv (0.5, 0.1) rows -2 and -1 are 0.6 and 0.61 away,
      // too far, so row 0 shows at 0.1.
      const float radius = glm::length(Vec2(Repeat(uv.x + 0.5f * row, 1) - 0.5f, uv.y - 0.25f * row));
      if (radius > 0.51f) continue;
      // Draws rings 0.04 wide around the radii 0, 0.16, 0.32 and 0.48.
      const float line = Coverage(std::abs(Repeat(radius + 0.02f + 0.08f, 0.16f) - 0.1f) - 0.02f, 0.008f);
      return Lerp(paper, paper.Lighter(0.34f), line);
    }
    return paper;
  };
  return Cached([&] { return PaintTexture(192, colorAt); }, paper);
}

/// The crescent plates of a sushi belt that runs along u.
TexturePtr Crescents(Color slat) {
  const auto colorAt = [=](Vec2 uv) {
    // Bends the slats with a parabola: no shift in the middle of the belt and 0.4 of a slat at its
    // edges.
    const float along = Repeat(uv.x + 1.6f * (uv.y - 0.5f) * (uv.y - 0.5f), 1);
    return Lerp(slat.Darker(0.2f), slat.Lighter(0.16f * along), Coverage(std::abs(along - 0.5f) - 0.455f, 0.02f));
  };
  return Cached([&] { return PaintTexture(96, colorAt); }, slat);
}

Shape Woodwork() {
  const Shape edge = Box({14, 0.3f, 0.36f}, 0.13f, 2).Moved({0, kCounterTop - 0.04f, kCounterBack});
  const Shape dado = Box({14, 0.26f, 0.2f}).Moved({0, -0.2f, kWallZ});
  const Shape slats = Box({0.14f, 4, 0.1f}, 0.04f).Moved({-5.95f, -2.2f, kWallZ}).Repeated(18, {0.7f, 0, 0});
  const Shape paper = Sheet({14, 4}).Painted(kPorcelain, 0).Moved({0, -2.2f, kWallZ - 0.02f});
  // The paper is added after the wood is painted, or it would turn brown too.
  return (edge + dado + slats).Painted(kWood.Lighter(0.15f), kSatin) + paper;
}

void AddBackdrop(Node& set, const Decor& decor) {
  AddWall(set, {Waves(decor.wall), {0, 5, kWallZ}, {14, 10.4f}, 2});
  const auto furnish = [&] { return Woodwork() + Curtain(decor.curtain).Moved({0, 6.4f, kWallZ - 1.7f}); };
  AddTrim(set, "Furniture", CachedMesh(furnish, decor.curtain));
  Node& window = AddTrim(set, "Window", CachedMesh([&] { return RoundWindow(decor.sky); }, decor.sky),
                         {.position = {0, 1.5f, kWallZ - 0.14f}, .scale = Vec3(1.12f)}, {.glow = 0.6f});
  // Keeps shadows of the things in front off the view outside.
  window.Get<MeshRenderer>().ReceivesShadow = false;
  AddTrim(set, "Lantern", CachedMesh(Lantern), {.position = {3.6f, 6.5f, kWallZ - 1.4f}}, {.glow = 0.6f})
      .Add<Sway>({.degrees = 2});
}

void AddLuckyCat(Node& set) {
  Node& cat =
      AddModel(set, "LuckyCat", CachedMesh(LuckyCat), {.position = {3.35f, kCounterTop, 1.45f}, .euler = {8, 14, 0}});
  AddTrim(cat, "Paw", CachedMesh(LuckyCatPaw), {.position = {0.48f, 0.85f, -0.12f}, .euler = {0, 0, -22}})
      .Add<Sway>({.degrees = 26, .period = 1.1f, .axis = kRight});
}

}  // namespace

void AddSushiBar(Node& set, const Decor& decor) {
  // The centre lies half the depth of 13 in front of the counter's back, so the far edge ends at
  // 2.1, under the wooden edge.
  AddFloor(set, {Planks(decor.counter), {0, kCounterTop, kCounterBack - 6.5f}, {14, 13}, 4.4f});
  AddBackdrop(set, decor);
  AddLuckyCat(set);
}

void AddTableware(Node& set, float z) {
  AddModel(set, "Tableware", CachedMesh(Tableware), {.position = {0, kCounterTop, z}});
}

void AddBeltModel(Node& belt, float width, float speed, const Decor& decor) {
  constexpr float kLength = 2 * kHalfSetWidth;
  Node& slats = AddFloor(belt, {Crescents(decor.belt), kZero, {kLength, width}, kSlatLength});
  slats.Get<MeshRenderer>().Materials[0].uvScale.y = std::round(width / 2);
  // The pattern is scrolled in slats, not units: at a speed of 0.95 it moves 0.95 / 0.8, about
  // 1.19 slats a second, and so keeps pace with the plates.
  slats.Add<Scrolling>({.repeatsPerSecond = {-speed / kSlatLength, 0}});

  const auto rail = [&] {
    const Shape studs = Ellipsoid({0.07f, 0.07f, 0.04f}, 6).Moved({-4.8f, -0.08f, -0.11f}).Repeated(9, {1.2f, 0, 0});
    return Box({kLength, 0.46f, 0.22f}, 0.1f, 2).Painted(decor.rail).Moved({0, -0.12f, 0}) + studs.Painted(kSeed);
  };
  // Width affects the position alone, so belts of different widths can share one rail mesh.
  for (const float side : {-1.0f, 1.0f}) {
    AddModel(belt, "Rail", CachedMesh(rail, decor.rail), {.position = {0, 0, side * (width / 2 + 0.08f)}});
  }
}

}  // namespace zestivo::pick_the_papper
