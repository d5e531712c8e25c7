/*
 * Builds the scenery of a level under one node that is lowered to the ground: two grounds, a
 * border, islands, props, a backdrop, a picnic and drifting leaves. The field's outline shapes
 * both the grounds and the border, so the scenery follows the same plan as the colliders. Meshes
 * that depend on the style are cached under it, while those shared by the styles have no key. The
 * terrace is handed over to its own builder before any of this runs.
 */
#include "game/minigames/collect_peppers/garden.h"

#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/outdoors.h"
#include "game/art/shapes/grid.h"
#include "game/art/shapes/smooth_union.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/collect_peppers/autumn_props.h"
#include "game/minigames/collect_peppers/garden_textures.h"
#include "game/minigames/collect_peppers/terrace.h"

namespace zestivo::collect_peppers {
namespace {

using namespace art;

// The set is modelled on y = 0, and then lowered to the ground.

constexpr Color kPumpkin = Color::Hex(0xFFA04A);
constexpr Color kPalePumpkin = Color::Hex(0xFFEFCF);

// The index alone varies the bushes. Bush 5 takes green 5 % 3 = 2, carries a leaf because 5 is
// odd, in leaf colour 5 / 2 % 4 = 2, and is turned by 415 degrees, which is 55.
Shape HedgeBush(int index) {
  constexpr Color kGreens[] = {Color::Hex(0x74C25C), Color::Hex(0x8FCD58), Color::Hex(0x69BA62)};
  const Color green = kGreens[index % 3];
  const auto sunlit = [&](Vec3 p) {
    return Lerp(green.Darker(0.14f), green.Lighter(0.22f), InverseLerp(0.2f, 1.7f, p.y));
  };
  // The rounded body is built once and shared by all bushes, so nothing in this lambda may depend
  // on the index. Paint, leaf and turn are added to each copy afterwards.
  const Shape& bush = Cached([] {
    return SmoothUnion({{{0, 0.8f, 0}, Vec3(0.85f)},
                        {{-0.62f, 0.55f, 0.3f}, Vec3(0.62f)},
                        {{0.62f, 0.6f, 0.3f}, Vec3(0.66f)},
                        {{0, 0.5f, -0.62f}, Vec3(0.58f)}},
                       0.05f, 170);
  });
  const Shape leaf = MapleLeaf().Painted(kLeafColors[index / 2 % 4], 0).Placed({0, 1.68f, 0}, {84, 0, 0});
  const Shape painted = bush.PaintedBy(sunlit, 0.15f);
  return (index % 2 ? painted + leaf : painted).Placed({0, 0, 1}, {0, 83.0f * index, 0});
}

/// It leans outwards, or the camera would see only its edge.
Shape Picket(int) {
  const Shape board = Extrusion({{-0.4f, 0}, {0.4f, 0}, {0.4f, 1.6f}, {0, 2.1f}, {-0.4f, 1.6f}}, 0.2f, 0.05f);
  // The rail is 1.4 long while pickets stand 1.2 apart, so neighbouring rails overlap by 0.2 and
  // look like one along a straight edge.
  const Shape rail = Lathe({{0.16f, -0.7f}, {0.16f, 0.7f}}, 5).Placed({0, 1.05f, 0.25f}, {0, 0, 90});
  return (board.Painted(kPorcelain, kSatin) + rail.Painted(kWood, kMatte)).Placed({0, 0, 0.1f}, {32, 0, 0});
}

// The rim is sized from kIslandRadius, as is the island's collider, so what is seen and what is
// hit change together.
Shape Island() {
  return Torus(kIslandRadius - 0.1f, 0.36f, 20).Painted(kWood, kSatin).Moved({0, 0.2f, 0}) +
         Pumpkin(kPalePumpkin).Placed({0, 0.1f, 0}, kZero, 1.65f);
}

Shape Props(GardenStyle style) {
  const Shape big = Pumpkin(kPumpkin);
  const Shape pale = Pumpkin(kPalePumpkin);
  const Shape props = big.Placed({-9.4f, 0, 8}, kZero, 1.75f) + pale.Placed({-11.2f, 0, 4.2f}, {0, 60, 0}, 1.05f) +
                      FlowerPot(kPink).Placed({8.8f, 0, 8.6f}, kZero, 1.6f) +
                      FlowerPot(Color::Hex(0xC49BFF)).Placed({10.8f, 0, 5}, kZero, 1.3f) +
                      big.Placed({10.4f, 0, 12.2f}, {0, 140, 0}, 1.3f) +
                      Toadstool().Placed({-10.6f, 0, 12}, kZero, 1.4f) +
                      big.Placed({7.6f, 0, -20.6f}, {0, 200, 0}, 1.25f) +
                      FlowerPot(kPorcelain).Placed({-7.6f, 0, -20.8f}, kZero, 1.2f) +
                      Toadstool().Moved({4.2f, 0, -22}) + pale.Placed({-3.8f, 0, -22}, kZero, 0.9f);
  // The lawn gets the same props mirrored in x: the pot at 8.8 stands at -8.8 there.
  return style == GardenStyle::Patio ? props : props.Scaled({-1, 1, 1});
}

Shape Backdrop() {
  return Fence(21).Placed({0, 0, 21}, kZero, 2.6f) + Tree(kLeafColors[0]).Placed({-12, 0, 17.5f}, kZero, 2.5f) +
         Tree(kLeafColors[3]).Placed({12.5f, 0, 18.5f}, {0, 30, 0}, 2.4f) +
         Tree(kLeafColors[1]).Placed({-7, 0, 28}, kZero, 2.8f) + Tree(kLeafColors[2]).Placed({7, 0, 29}, kZero, 3);
}

void AddPicnic(Node& set) {
  constexpr float kDepth = 7.4f;
  const auto cloth = [] {
    // Drawn upright and then tipped over by 90 degrees, so the outline's y becomes depth. The wide
    // side lies on the goal line at z = 2.4 and the narrow one at 2.4 + 7.4 = 9.8, which shows the
    // player where the goal begins.
    return Extrusion(RoundCorners({{-7.4f, 0}, {7.4f, 0}, {3.9f, kDepth}, {-3.9f, kDepth}}, 0.7f), 0.1f)
        .Placed({0, 0.02f, kGoalLine}, {90, 0, 0});
  };
  const auto weave = [&] {
    MeshData data = cloth().Data();
    // Texture coordinates are taken from the position on the ground, so the checks keep their size
    // and stay square along the slanting sides. One repeat covers 1.8 units.
    for (Vertex& vertex : data.vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / 1.8f;
    return Shape(data);
  };
  AddTrim(set, "Cloth", CachedMesh(weave), {}, {.texture = Gingham(kPorcelain, kSkyBlue), .gloss = 0});
  AddTrim(set, "LeafPile", CachedMesh([] { return LeafPile({6.4f, 2.3f, 3.9f}, 150); }), {.position = {0, 0, 11.8f}});
}

void AddFallingLeaves(Node& set) {
  ParticleSettings leaves = FlyingLeaves();
  leaves.rate = 1.1f;
  leaves.shape = EmitterShape::Box({18, 0, 26});
  leaves.lifetime = {4, 6};
  leaves.speed = 0;
  leaves.size = {0.7f, 1};
  // The leaves start with no speed, so gravity alone moves them. This adds a sideways pull to the
  // one they already have.
  leaves.gravity += kRight * 1.2f;
  set.AddChild("FallingLeaves", {.position = {-2, 8, -4}}).Add<ParticleEmitter>(leaves);
}

}  // namespace

// Builds a ring of one row of quads. With inner = 0 the inner row collapses into the middle and
// the ring becomes a full disc. An outline point (0, 4) scaled by 1.04 about (0, -6) lands at (0,
// 4.4).
Shape Ground(const std::vector<Vec2>& outline, float inner, float outer, float tile) {
  const int corners = static_cast<int>(outline.size());
  return Shape(Grid(corners, 1, [&](int corner, int row) {
    // The modulo brings the last column back to the first corner and so closes the ring.
    const Vec2 point = Lerp(kMiddle, outline[corner % corners], row == 0 ? outer : inner);
    return Vertex{.position = Flat(point), .uv = point / tile, .gloss = 0};
  }));
}

// Spacing is measured along the whole outline, not afresh on each edge. With a spacing of 1.75 and
// an edge of length 4, pieces stand at 0, 1.75 and 3.5, and the next edge begins at 5.25 - 4 =
// 1.25. The spacing must be above zero, or the inner loop would not end.
Shape AlongBorder(const std::vector<Vec2>& outline, float spacing, const std::function<Shape(int index)>& pieceAt) {
  Shape border;
  float next = 0;
  int index = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
    for (; next < glm::length(edge); next += spacing) {
      const Vec2 point = outline[i] + Normalized(edge) * next;
      // A skipped place uses up its spacing but no index, so the pieces' variations go on unbroken
      // after the gap.
      if (point.y > kBorderEnd) continue;
      // This direction points outwards only for an anticlockwise outline: an edge running along +x
      // has the field on its +y side, and the piece faces -y.
      border += pieceAt(index++).Transformed(ComposeMatrix(Flat(point), LookRotation({edge.y, 0, -edge.x}), kOne));
    }
    next -= glm::length(edge);
  }
  return border;
}

void AddGarden(Node& level, const Field& field, GardenStyle style) {
  if (style == GardenStyle::Terrace) return AddTerrace(level, field);
  const bool isPatio = style == GardenStyle::Patio;
  const std::vector<Vec2>& outline = field.outline;
  // Runs only when the cache has no mesh for the style yet. Border, props and islands are merged
  // into one shape.
  const auto furniture = [&] {
    Shape all = Props(style) + (isPatio ? AlongBorder(outline, 1.75f, HedgeBush) : AlongBorder(outline, 1.2f, Picket));
    for (const Vec2& island : field.islands) all += Island().Moved(Flat(island));
    return all;
  };

  Node& set = level.AddChild("Garden", {.position = OnGround({})});
  // The field reaches 4% beyond the outline, so it runs on under the border, and the grounds start
  // at the same 1.04. Change both factors together, or the two will overlap or leave a gap.
  AddTrim(set, "Field", CachedMesh([&] { return Ground(outline, 0, 1.04f, isPatio ? 10 : 7); }, style), {},
          {.texture = isPatio ? Flagstones() : MownLawn()});
  AddTrim(set, "Grounds", CachedMesh([&] { return Ground(outline, 1.04f, 6, 9); }, style), {},
          {.texture = LeafLitter(Color::Hex(isPatio ? 0xC2DE84 : 0xEDC27A))});
  AddModel(set, "Furniture", CachedMesh(furniture, style));
  AddTrim(set, "Backdrop", CachedMesh(Backdrop));
  AddPicnic(set);
  AddFallingLeaves(set);
}

}  // namespace zestivo::collect_peppers
