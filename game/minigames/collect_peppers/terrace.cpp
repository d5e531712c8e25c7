/*
 * Dresses a level as a rooftop terrace, from the deck and roof to the planters, props, rug and
 * drifting leaves. The small functions return shapes modelled on their own, and AddTerrace places
 * them under one node that carries the whole set down to the ground. Deck, roof and planters
 * follow the field's outline and islands, while the backdrop, rug and props have fixed places.
 * Nothing here adds a collider, so the walls that peppers meet have to come from elsewhere.
 */
#include "game/minigames/collect_peppers/terrace.h"

#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/collect_peppers/autumn_props.h"
#include "game/minigames/collect_peppers/garden.h"

namespace zestivo::collect_peppers {
namespace {

using namespace art;

// The set is modelled on y = 0, and then lowered to the ground.

constexpr Color kDeck = Color::Hex(0xE9A872);
constexpr Color kBrick = Color::Hex(0xE0735A);
constexpr Color kRoof = Color::Hex(0xF3C9A0);
constexpr Color kPlanter = Color::Hex(0x4E8FD9);
constexpr Color kPots[] = {kOrange, Color::Hex(0xEB9468), kPink, kMint};

/// A box of shrubs and a pot of herbs by turns, leaning out so that the camera sees more than their rims.
Shape Planter(int index) {
  // Every third place gets a pot. Indices 2, 5, 8 and 11 divide down to 0, 1, 2 and 3 and so run
  // through kPots in order; 14 gives 4, which wraps to the first colour again. The 40 degrees per
  // index keep neighbouring pots from looking alike.
  if (index % 3 == 2) return PottedHerb(kPots[index / 3 % 4]).Placed({0, 0, 0.6f}, {18, 40.0f * index, 0}, 1.5f);
  const Shape box = Box({1.9f, 1.1f, 1.2f}, 0.14f).Moved({0, 0.55f, 0}).Painted(index % 2 ? kPlanter : kPorcelain);
  const Shape rim = Box({2, 0.18f, 1.3f}, 0.06f).Moved({0, 1.12f, 0}).Painted(kWood, kSatin);
  const Color green = index % 2 ? kGreen : kStem;
  const Shape shrub =
      Ellipsoid({0.75f, 0.5f, 0.5f}, 8).Painted(green, kMatte).Moved({-0.3f, 1.35f, 0}) +
      Ellipsoid({0.6f, 0.55f, 0.5f}, 8).Painted(green.Lighter(0.15f), kMatte).Moved({0.4f, 1.45f, 0.1f});
  const Shape leaf = MapleLeaf().Painted(kLeafColors[index % 4], 0).Placed({0.3f, 1.9f, -0.2f}, {80, 30, 0});
  // The parts are stacked upright and tilted together at the end, so their offsets can ignore the
  // lean.
  return (box + rim + shrub + leaf).Placed({0, 0, 0.8f}, {22, 0, 0});
}

Shape Chimney(float height) {
  // The cap is 0.4 thick and centred on the given height. For a height of 5 it spans 4.8 to 5.2,
  // overlapping the bricks below, and the rod is set at its top.
  return Box({2, height, 2}, 0.12f, 2).Moved({0, height / 2, 0}).Painted(kBrick, kMatte) +
         Box({2.4f, 0.4f, 2.4f}, 0.1f).Moved({0, height, 0}).Painted(kPorcelain) +
         Rod(0.45f, 0.9f, 0.06f, 10).Moved({0.4f, height + 0.2f, 0}).Painted(kSlate, kSatin);
}

/// A potted tree, where the field has an island.
Shape Island() {
  // The tub's wall stays 0.1 inside the island's radius, and its rim reaches 0.05 beyond it. Keep
  // the tub tied to kIslandRadius so that it goes on matching the island.
  constexpr float kRadius = kIslandRadius - 0.1f;
  const Shape tub = Lathe(
      {{kRadius - 0.2f, 0, 0, kPlanter}, {kRadius, 1.2f, 0.05f}, {kRadius + 0.15f, 1.35f, 0.05f}, {0, 1.35f}}, 16);
  // The tree's foot is at 1.2, a little under the tub's closed top at 1.35, so no gap shows
  // between them.
  return tub.WithGloss(kSatin) + Tree(Color::Hex(0x6CC24A)).Placed({0, 1.2f, 0}, kZero, 1.1f);
}

Shape Props() {
  // These places are fixed and don't follow the outline as the planters do, so a wider or longer
  // field has to be checked against them.
  return Barrel(kWood).Placed({-9.6f, 0, 7.6f}, kZero, 1.3f) + Barrel(kPlanter).Placed({-11.2f, 0, 4.6f}, kZero, 1.1f) +
         Crate({2.2f, 1.4f, 1.6f}, kWood).Placed({9.6f, 0, 8}, {0, 12, 0}) +
         PottedHerb(kPink).Placed({11.2f, 0, 4.6f}, kZero, 1.8f) +
         Pumpkin(Color::Hex(0xFFA04A)).Placed({10.8f, 0, 11.8f}, {0, 40, 0}, 1.3f) +
         Crate({2, 1.2f, 1.4f}, kPorcelain).Placed({7.8f, 0, -21}, {0, -8, 0}) +
         PottedHerb(kMint).Placed({-7.8f, 0, -21}, kZero, 1.6f) + Barrel(kWood).Placed({-11.6f, 0, -12}, kZero, 1.2f);
}

Shape Backdrop() {
  const Shape parapet = Box({44, 1.6f, 1.4f}, 0.1f).Moved({0, 0.8f, 20}).Painted(kPorcelain, kSatin) +
                        Box({44.4f, 0.3f, 1.8f}, 0.06f).Moved({0, 1.7f, 20}).Painted(kBrick);
  // The first chimney stands in front of the parapet at z = 20 and the other two behind it, which
  // gives the skyline some depth.
  return parapet + Chimney(5).Moved({-12.5f, 0, 17}) + Chimney(3.6f).Moved({-9.6f, 0, 22}) +
         Chimney(4.4f).Moved({13, 0, 22}) + Bunting({-14, 6.5f, 15.5f}, {14, 6.5f, 15.5f}, 16, 1.4f);
}

void AddRug(Node& set) {
  constexpr float kDepth = 7.4f;
  const auto rug = [] {
    // The outline is drawn upright and then laid flat by the quarter turn. Its wide edge, 14.4
    // across, lies on the goal line, and it narrows to 8.4 at the far side.
    MeshData data = Extrusion(RoundCorners({{-7.2f, 0}, {7.2f, 0}, {4.2f, kDepth}, {-4.2f, kDepth}}, 0.6f), 0.1f)
                        .Placed({0, 0.02f, kGoalLine}, {90, 0, 0})
                        .Data();
    // Texture coordinates come from the placed position, so the stripes keep their width although
    // the rug tapers. One repeat covers 2.4 units: x = 7.2 gives 3.
    for (Vertex& vertex : data.vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / 2.4f;
    return Shape(data);
  };
  AddTrim(set, "Rug", CachedMesh(rug), {}, {.texture = Stripes(kYellow, kPorcelain), .gloss = 0});
  AddTrim(set, "Cushions", CachedMesh([] {
            return Box({5.5f, 1.3f, 1.6f}, 0.55f, 3).Painted(kPlanter, 0.3f).Moved({-3.4f, 0.6f, 12}) +
                   Box({5.5f, 1.3f, 1.6f}, 0.55f, 3).Painted(kPink, 0.3f).Moved({3.4f, 0.6f, 12});
          }),
          {});
}

/// A wind from the left carries leaves over the roof.
void AddGusts(Node& set) {
  ParticleSettings leaves = FlyingLeaves();
  leaves.rate = 2.2f;
  leaves.shape = EmitterShape::Box({2, 10, 30});
  leaves.lifetime = {5, 7};
  leaves.speed = {4, 7};
  leaves.size = {0.7f, 1};
  leaves.gravity = kDown * 0.6f + kRight * 1.5f;
  // The quarter turn aims the emitter across the terrace from its left side. Even a leaf at 4
  // units a second that lasts 5 seconds covers 20 units on its speed alone, and the sideways part
  // of its gravity carries it further.
  set.AddChild("Wind", {.position = {-16, 9, -6}, .euler = {0, 90, 0}}).Add<ParticleEmitter>(leaves);
}

}  // namespace

void AddTerrace(Node& level, const Field& field) {
  const std::vector<Vec2>& outline = field.outline;
  Node& set = level.AddChild("Terrace", {.position = OnGround({})});
  // Deck and roof share the value 1.04, where one stops and the other begins, so change both
  // together. Meshes cut to the field also pass its address to CachedMesh; the rug, cushions and
  // backdrop don't depend on the field and go without.
  AddTrim(set, "Deck", CachedMesh([&] { return Ground(outline, 0, 1.04f, 6); }, &field), {},
          {.texture = Planks(kDeck), .gloss = 0.2f});
  AddTrim(set, "Roof", CachedMesh([&] { return Ground(outline, 1.04f, 6, 6); }, &field), {},
          {.texture = Checker(kRoof, kRoof.Darker(0.08f)), .gloss = 0});
  // Planters, props and potted trees are joined into one shape, and so become a single model.
  const auto planters = [&] {
    Shape all = AlongBorder(outline, 2.1f, Planter) + Props();
    for (const Vec2& island : field.islands) all += Island().Moved(Flat(island));
    return all;
  };
  AddModel(set, "Planters", CachedMesh(planters, &field));
  AddTrim(set, "Backdrop", CachedMesh(Backdrop));
  AddRug(set);
  AddGusts(set);
}

}  // namespace zestivo::collect_peppers
