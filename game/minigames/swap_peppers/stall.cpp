/*
 * Builds the visible stall and its ropes from a Layout. Posts, twine and lights take their heights
 * from kSlotHeight and kRopeAbove, so they follow a change in either. Stall parts are placed in
 * the level's space, while twine, tag and lights are built near z = 0 in the space of their rope's
 * node. Meshes go through CachedMesh, with a key beside the builder where the shape depends on
 * data.
 */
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
constexpr float kPostOut = 0.45f;
constexpr float kRopeAbove = 0.85f;
constexpr Color kTwine = Color::Hex(0xF2D6A2);

/// Posts at both ends of each rope, a crate at each front corner and a sack of spare peppers.
Shape Frame(const Layout& layout) {
  Shape frame;
  for (const RopeLayout& rope : layout.ropes) {
    // -2.7 + 0.85 + 3.8 + 0.35 = 2.3, which puts the post's top at -1.5, just above the twine's
    // end at -1.55.
    const float height = kSlotHeight + kRopeAbove - kCounterTop + 0.35f;
    for (const float x : {rope.fromX - kPostOut, rope.toX + kPostOut}) {
      // Half the height is added because the rod is centred on its position; its foot then rests
      // on the counter.
      frame += Rod(0.16f, height, 0.06f, 12).Moved({x, kCounterTop + height / 2, rope.z}).Painted(kWood, kSatin);
      frame += Ball(0.24f, 10).Moved({x, kCounterTop + height + 0.05f, rope.z}).Painted(kWood.Darker(0.1f));
    }
  }
  for (const float x : {-2.9f, 2.9f}) {
    // A crate 1.0 high is centred 0.5 up, so its top is at kCounterTop + 1.0, where AddStall
    // stands the spare bowls.
    frame += Crate({2.2f, 1.0f, 1.4f}, kWood.Lighter(0.15f)).Moved({x, kCounterTop + 0.5f, -4.7f});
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
  // Reached by a value outside the enum; the named colours have all returned by now.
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
  // The address tells one layout's frame from another's, so the layout must stay where it is, as
  // those in the static list of Layouts() do.
  AddModel(level, "Frame", CachedMesh([&layout] { return Frame(layout); }, &layout));
  AddModel(level, "Bowl", CachedMesh([] {
             return Heap({kRed, kYellow, kGreen, kRed});
           }),
           {.position = {-3.9f, kCounterTop + 0.1f, 4.6f}});
  for (const float x : {-2.9f, 2.9f}) {
    const std::vector<Color> colors =
        x < 0 ? std::vector{kRed, kGreen, kYellow, kRed} : std::vector{kYellow, kRed, kGreen, kGreen};
    AddModel(level, "Spares", CachedMesh([colors] { return BowlOfPeppers(kWood.Lighter(0.3f), colors); }, colors),
             {.position = {x, kCounterTop + 1.0f, -4.7f}, .scale = Vec3(0.95f)});
  }
  AddModel(level, "Jar", CachedMesh([] { return Jar(kRed, kYellow); }),
           {.position = {4.1f, kCounterTop + 0.1f, 4.7f}, .scale = Vec3(1.3f)});
}

Eater& AddStallholder(Node& level, const Layout& layout) {
  Eater& eater = AddEater(level, {.look = layout.stallholder, .mood = Mood::Eager, .chinUp = 26},
                          {.position = {0, -0.9f, 5.6f}, .scale = Vec3(1.05f)});
  return eater;
}

Node& AddRopeModel(Node& rope, const RopeLayout& layout) {
  // Starts at the post, 0.3 above the twine over an unsagged slot, so the ends tilt up. z is 0
  // here, so the rope's node must itself stand at layout.z for the twine to meet the posts.
  std::vector<Vec3> path{{layout.fromX - kPostOut, kSlotHeight + kRopeAbove + 0.3f, 0}};
  for (Vec3 slot : SlotsOf(layout)) path.push_back({slot.x, slot.y + kRopeAbove, 0});
  path.push_back({layout.toX + kPostOut, kSlotHeight + kRopeAbove + 0.3f, 0});
  // The path is the key and the colour stays in the material, so ropes of equal shape, such as the
  // three straight ones, can share a mesh.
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
           {.position = {layout.fromX - kPostOut, kSlotHeight + kRopeAbove - 0.3f, -0.2f}, .euler = {-30, 0, 0}},
           {.color = ColorOf(layout.color)});
  return model;
}

Node& AddRopeLights(Node& rope, const RopeLayout& layout) {
  std::vector<Vec3> bulbs;
  const std::vector<Vec3> slots = SlotsOf(layout);
  // Writing i + 1 avoids the unsigned wrap of size() - 1 on an empty list. Three slots give two
  // bulbs between them and, with the two outer ones below, four in all.
  for (size_t i = 0; i + 1 < slots.size(); ++i) bulbs.push_back((slots[i] + slots[i + 1]) / 2.0f);
  // front() and back() need at least one slot, so the rope must have a letter.
  bulbs.push_back({slots.front().x - 0.55f, slots.front().y + 0.1f, 0});
  bulbs.push_back({slots.back().x + 0.55f, slots.back().y + 0.1f, 0});
  const auto make = [bulbs] {
    Shape lights;
    for (Vec3 bulb : bulbs) lights += Ball(0.15f, 10).Moved({bulb.x, bulb.y + kRopeAbove - 0.12f, 0});
    return lights.Painted(kWhite);
  };
  return AddTrim(rope, "Lights", CachedMesh(make, bulbs), {},
                 {.color = Lerp(kPorcelain, ColorOf(layout.color), 0.25f), .gloss = 1});
}

}  // namespace zestivo::swap_peppers
