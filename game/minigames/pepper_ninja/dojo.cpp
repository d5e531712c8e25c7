/*
 * Puts the courtyard together under a single "Dojo" node. The helpers before AddDojo only make
 * textures and shapes, and AddDojo places them, mostly by kDeck for height and kScreenDistance for
 * depth, which grows away from the viewer. Textures and meshes go through caches, so equal pieces
 * can share them. The tree and the hanging lanterns also get a sway, which turns their nodes and
 * leaves the shared meshes as they are.
 */
#include "game/minigames/pepper_ninja/dojo.h"

#include "game/art/effects/idle_motions.h"
#include "game/art/model.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::pepper_ninja {
namespace {

using namespace art;

constexpr Color kPaper = Color::Hex(0xFFF1D6);
constexpr Color kDarkWood = Color::Hex(0x8A4B2C);
constexpr Color kLanternRed = Color::Hex(0xF0483A);
constexpr float kPostSpacing = 3.4f;

/// Paper panes in a lattice of thin bars, lit warmly from behind.
TexturePtr ShojiPaper() {
  return Cached([] {
    return PaintTexture(256, [](Vec2 uv) {
      // Repeats the unit square three times across and four times up, so one pane's arithmetic
      // draws all twelve.
      const Vec2 cell = glm::fract(uv * Vec2(3, 4));
      const float bar = std::min(std::min(cell.x, 1 - cell.x) * 3, std::min(cell.y, 1 - cell.y) * 4);
      // Adds 0.1 at mid-height and fades to nothing at the top and bottom edges, so repeats of the
      // texture meet without a step in brightness.
      const float glow = 0.1f * (1 - std::abs(uv.y - 0.5f) * 2);
      const Color paper = Lerp(kPaper, kSand, 0.25f * Noise(uv, {6, 8})).Lighter(glow);
      // Coverage makes a soft mask from a distance that is negative inside a shape. Here the paper
      // shows where `bar` is above 0.045, and wood shows nearer to the pane's edge.
      return Lerp(kWood, paper, Coverage(0.045f - bar, 0.012f));
    });
  });
}

/// A hanging scroll with a chili painted in a few strokes of red ink, its stem in green.
TexturePtr ScrollPicture() {
  return Cached([] {
    return PaintTexture(256, [](Vec2 uv) {
      // The sheet that carries this picture is 1.3 by 2.1, a ratio of about 1.6. Stretching y by
      // as much keeps the discs below round once they are on the sheet.
      const Vec2 point{uv.x, uv.y * 1.6f};
      float chili = 1, stem = 1;
      // The chili is a union of 25 discs along a bent line, kept as the least distance to any of
      // them. The radius shrinks from 0.13 * 0.6 = 0.078 at t = 0 to 0.02 at t = 1, which makes
      // the taper.
      for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.0f;
        const Vec2 centre{0.32f + 0.36f * t + 0.12f * std::sin(3.1f * t), 0.42f + 0.62f * t};
        chili = std::min(chili, glm::distance(point, centre) - (0.11f * (1 - t) + 0.02f) * (0.6f + 0.4f * t));
      }
      stem = glm::distance(point, {0.74f, 1.12f}) - 0.035f;
      const float edge = std::min(std::min(uv.x, 1 - uv.x), std::min(uv.y, 1 - uv.y));
      // The layers go from back to front, each blended over the one before, so their order decides
      // what covers what. This first one leaves a border 0.05 wide in the lighter paper colour.
      Color ink = Lerp(kPaper, Color::Hex(0xE8D2A6), Coverage(0.05f - edge, 0.01f));
      ink = Lerp(ink, Color::Hex(0xD8322A), Coverage(chili, 0.01f));
      return Lerp(ink, kStem, Coverage(stem, 0.01f));
    });
  });
}

Shape ScrollRods() {
  // At 1.5 long against the picture's width of 1.3, the rod sticks out by 0.1 at either side.
  const Shape rod = Rod(0.06f, 1.5f, 0.02f, 10).Turned({0, 0, 90});
  const Shape cord = Capsule({-0.5f, 2.15f, 0.02f}, {0, 2.55f, 0.02f}, 0.02f, 5) +
                     Capsule({0.5f, 2.15f, 0.02f}, {0, 2.55f, 0.02f}, 0.02f, 5);
  // The picture spans heights -0.03 to 2.07. Rods of radius 0.06 at -0.08 and 2.12 just overlap
  // its lower and upper edges and hide them.
  return (rod.Moved({0, 2.12f, -0.04f}) + rod.Moved({0, -0.08f, -0.04f})).Painted(kDarkWood, kSatin) +
         cord.Painted(kRed, kMatte);
}

Shape Posts() {
  // Raised by half its height, so that the foot is at y = 0 and the model can be placed at deck
  // level.
  const Shape post = Box({0.42f, 13, 0.42f}, 0.08f).Moved({0, 6.5f, 0});
  Shape posts;
  // Five posts from x = -6.8 to 6.8; the beam and the rail run on to 9 at either side.
  for (int i = -2; i <= 2; ++i) posts += post.Moved({i * kPostSpacing, 0, 0});
  const Shape beam = Box({18, 0.5f, 0.6f}, 0.1f);
  const Shape rail = Box({18, 0.24f, 0.34f}, 0.06f);
  return (posts + beam.Moved({0, 8.6f, -0.1f}) + rail.Moved({0, 0.9f, -0.05f})).Painted(kDarkWood, kSatin);
}

/// A round paper lantern with black caps and a tassel, hanging from y = 0.
Shape Lantern(Color paper) {
  const Shape body = Lathe({{0, -1.15f, 0, Color::Hex(0x2B2B3A)},
                            {0.28f, -1.15f, 0.04f},
                            {0.3f, -1.05f, 0, paper},
                            {0.55f, -0.82f, 0.2f},
                            {0.6f, -0.55f, 0.25f},
                            {0.55f, -0.28f, 0.2f},
                            {0.3f, -0.08f, 0, Color::Hex(0x2B2B3A)},
                            {0.28f, 0, 0.04f},
                            {0, 0}},
                           16);
  const Shape ribs = Torus(0.58f, 0.025f, 20, 4).Moved({0, -0.55f, 0}) +
                     Torus(0.5f, 0.02f, 20, 4).Moved({0, -0.8f, 0}) + Torus(0.5f, 0.02f, 20, 4).Moved({0, -0.3f, 0});
  const Shape tassel = Capsule({0, -1.15f, 0}, {0, -1.55f, 0}, 0.05f, 6).Painted(kYellow, kSatin);
  return body.WithGloss(kSatin) + ribs.Painted(paper.Darker(0.25f), kSatin) + tassel;
}

/// A little stone lantern for the corner of the deck.
Shape StoneLantern() {
  const Color stone = Color::Hex(0xB8B4C8);
  // The window is a slab 0.05 thick centred at z = -0.34, so it stands 0.015 proud of the
  // housing's front at -0.35. Flush with that face, it would flicker.
  return (Box({0.9f, 0.25f, 0.9f}, 0.08f).Moved({0, 0.12f, 0}) + Rod(0.16f, 1.0f, 0.04f, 10).Moved({0, 0.7f, 0}) +
          Box({0.7f, 0.55f, 0.7f}, 0.1f).Moved({0, 1.45f, 0}) +
          Lathe({{0, 1.7f}, {0.75f, 1.75f, 0.1f}, {0.2f, 2.05f, 0.1f}, {0.06f, 2.25f, 0.05f}, {0, 2.3f}}, 8))
             .Painted(stone, kMatte) +
         Box({0.4f, 0.3f, 0.05f}, 0.04f).Painted(Color::Hex(0xFFD36B), 0).Moved({0, 1.45f, -0.34f});
}

}  // namespace

void AddDojo(Node& stage) {
  Node& set = stage.AddChild("Dojo");
  // Centred at z = -1.5 and 14 deep, the floor ends at 5.5, exactly where the paper wall stands.
  // Both follow kScreenDistance, so moving the wall opens no gap.
  AddFloor(set, {Planks(kWood.Lighter(0.08f)), {0, kDeck, kScreenDistance - 7}, {22, 14}, 2.6f});
  // With its middle 6 above the deck and a height of 13, the wall reaches 0.5 below the boards,
  // which hides its lower edge.
  AddWall(set, {ShojiPaper(), {0, kDeck + 6, kScreenDistance}, {22, 13}, 3.4f});
  AddModel(set, "Posts", CachedMesh(Posts), {.position = {0, kDeck, kScreenDistance - 0.3f}});
  AddModel(set, "StoneLantern", CachedMesh(StoneLantern), {.position = {2.7f, kDeck, 2.2f}, .euler = {0, -20, 0}});
  AddModel(set, "Blossom", CachedMesh([] { return Tree(kPink); }),
           {.position = {4.3f, kDeck, 4.6f}, .euler = {0, 30, 0}, .scale = Vec3(1.7f)})
      .Add<Sway>({.degrees = 1.5f, .period = 4.2f});

  Node& scroll = set.AddChild("Scroll", {.position = {0.1f, 2.2f, kScreenDistance - 0.15f}, .scale = Vec3(1.7f)});
  AddTrim(scroll, "Picture", CachedMesh([] {
            return Sheet({1.3f, 2.1f}).Moved({0, 1.02f, 0});
          }),
          {}, {.texture = ScrollPicture(), .gloss = kMatte});
  AddModel(scroll, "Rods", CachedMesh(ScrollRods));

  struct Hanging {
    Vec3 place;
    Color paper;
    float scale;
  };
  constexpr Hanging kLanterns[] = {{{-2.5f, 7.6f, 3.4f}, kLanternRed, 1},
                                   {{2.6f, 7.3f, 3.6f}, kLanternRed, 1.1f},
                                   {{0.1f, 8.1f, 4.6f}, kYellow.Lighter(0.2f), 0.8f}};
  for (const Hanging& hanging : kLanterns) {
    // The lantern's shape hangs down from y = 0, so this node is the point it swings from, like a
    // pendulum.
    Node& pivot = set.AddChild("LanternCord", {.position = hanging.place});
    // Scales of 1, 1.1 and 0.8 give periods of 4.1, 4.2 and 3.9 s, so the lanterns drift out of
    // step.
    pivot.Add<Sway>({.degrees = 3, .period = 3.1f + hanging.scale});
    // The paper's colour is the cache key and the size is left to the node, so the two red
    // lanterns can share one mesh despite their different scales.
    AddModel(pivot, "Lantern", CachedMesh([&] { return Lantern(hanging.paper); }, hanging.paper),
             {.scale = Vec3(hanging.scale)}, {.glow = 0.35f});
  }
}

}  // namespace zestivo::pepper_ninja
