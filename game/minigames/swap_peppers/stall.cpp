#include "game/minigames/swap_peppers/stall.h"

#include "game/art/food/peppers.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::swap_peppers {
namespace {

using namespace art;

constexpr float kBackZ = 6.5f;
constexpr float kPostX = 4.3f;
constexpr float kRopeAbove = 0.85f;
constexpr Color kTwine = Color::Hex(0xF2D6A2);

/// Posts at both ends of each rope, a crate at each front corner and a sack of spare peppers.
Shape Frame(const Layout& layout) {
  Shape frame;
  for (const RopeLayout& rope : layout.ropes) {
    const float height = kSlotHeight + kRopeAbove - kCounterTop + 0.35f;
    for (const float x : {rope.fromX - 0.7f, rope.toX + 0.7f}) {
      frame += Rod(0.16f, height, 0.06f, 12).Moved({x, kCounterTop + height / 2, rope.z}).Painted(kWood, kSatin);
      frame += Ball(0.24f, 10).Moved({x, kCounterTop + height + 0.05f, rope.z}).Painted(kWood.Darker(0.1f));
    }
  }
  for (const float x : {-kPostX - 0.9f, kPostX + 0.9f}) {
    frame += Crate({1.7f, 1.1f, 1.5f}, kWood.Lighter(0.15f)).Moved({x, kCounterTop + 0.55f, -4.6f});
  }
  return frame;
}

Shape Heap(const std::vector<Color>& colors) { return BowlOfPeppers(kPorcelain, colors).Scaled(1.3f); }

}  // namespace

Color ColorOf(Colors color) {
  switch (color) {
    case Colors::Green:
      return kGreen;
    case Colors::Red:
      return kRed;
    case Colors::Yellow:
      return kYellow;
  }
  return kWhite;
}

void AddStall(Node& level, const Layout& layout) {
  AddFloor(level,
           {.texture = Planks(kWood.Lighter(0.25f)), .center = {0, kCounterTop, 1}, .size = {20, 20}, .tile = 2.6f});
  AddTrim(level, "Cloth", CachedMesh([] {
            return Box({9.6f, 0.06f, 8.4f}, 0.03f);
          }),
          {.position = {0, kCounterTop + 0.03f, 0.3f}},
          {.texture = Gingham(kPorcelain, kCream.Darker(0.1f)), .gloss = 0});
  AddWall(level,
          {.texture = Stripes(layout.awning, kPorcelain), .center = {0, 2, kBackZ}, .size = {24, 16}, .tile = 2.4f});
  AddModel(level, "Frame", CachedMesh([&layout] { return Frame(layout); }, &layout));
  AddModel(level, "Bowl", CachedMesh([] {
             return Heap({kRed, kYellow, kGreen, kRed});
           }),
           {.position = {-3.9f, kCounterTop + 0.1f, 4.6f}});
  AddModel(level, "Jar", CachedMesh([] { return Jar(kRed, kYellow); }),
           {.position = {4.1f, kCounterTop + 0.1f, 4.7f}, .scale = Vec3(1.3f)});
}

Eater& AddStallholder(Node& level, const Layout& layout) {
  Eater& eater = AddEater(level, {.look = layout.stallholder, .mood = Mood::Eager, .chinUp = 22},
                          {.position = {0, -1.6f, 5.2f}, .euler = {0, 180, 0}, .scale = Vec3(1.25f)});
  return eater;
}

Node& AddRopeModel(Node& rope, const RopeLayout& layout) {
  std::vector<Vec3> path{{layout.fromX - 0.7f, kSlotHeight + kRopeAbove + 0.3f, 0}};
  for (Vec3 slot : SlotsOf(layout)) path.push_back({slot.x, slot.y + kRopeAbove, 0});
  path.push_back({layout.toX + 0.7f, kSlotHeight + kRopeAbove + 0.3f, 0});
  Node& model =
      AddModel(rope, "Twine", CachedMesh([path] { return Tube(path, {0.07f}, {.sides = 8, .steps = 4}); }, path), {},
               {.color = Lerp(kTwine, ColorOf(layout.color), 0.55f), .gloss = 0.3f});
  // A tag in the rope's colour, so that it reads before any pepper hangs right.
  AddModel(rope, "Tag", CachedMesh([] {
             return Extrusion(RoundCorners({{-0.35f, -0.5f}, {0.35f, -0.5f}, {0.35f, 0.3f}, {0, 0.55f}, {-0.35f, 0.3f}},
                                           0.12f),
                              0.12f)
                 .Painted(kWhite);
           }),
           {.position = {layout.fromX - 0.7f, kSlotHeight + kRopeAbove - 0.3f, -0.2f}, .euler = {-30, 0, 0}},
           {.color = ColorOf(layout.color)});
  return model;
}

void WarmUpStall() {
  Planks(kWood.Lighter(0.25f));
  Gingham(kPorcelain, kCream.Darker(0.1f));
  for (const Layout& layout : Layouts()) Stripes(layout.awning, kPorcelain);
}

}  // namespace zestivo::swap_peppers
