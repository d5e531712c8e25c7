#include "game/minigames/sun_bed_sorting/beach.h"

#include "game/art/food/peppers.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::sun_bed_sorting {
namespace {

using namespace art;

constexpr float kShoreZ = 7.0f;
constexpr Color kSea = Color::Hex(0x36B7E8);
constexpr Color kFrame = Color::Hex(0xF7F3EA);
constexpr std::array<Color, 4> kGroupColors{Color::Hex(0xFF6F61), Color::Hex(0x4FC3F7), Color::Hex(0xFFD54F),
                                            Color::Hex(0x81C784)};

/// A white slatted lounger with a raised back at +z, its cushion in the group's colour.
Shape Lounger(Color cushion) {
  Shape frame;
  for (int i = 0; i < 6; ++i) frame += Box({0.95f, 0.07f, 0.22f}, 0.03f).Moved({0, 0.34f, -0.78f + i * 0.26f});
  const Shape leg = Box({0.08f, 0.32f, 0.08f}, 0.02f).Moved({0.42f, 0.16f, 0.7f});
  frame += leg.Paired() + leg.Paired().Moved({0, 0, -1.4f});
  frame += Box({0.95f, 0.07f, 0.55f}, 0.03f).Turned({-40, 0, 0}).Moved({0, 0.55f, 0.92f});
  Shape pad = Box({0.86f, 0.1f, 1.45f}, 0.05f, 2).Moved({0, 0.43f, -0.1f}) +
              Box({0.86f, 0.1f, 0.5f}, 0.05f, 2).Turned({-40, 0, 0}).Moved({0, 0.62f, 0.9f});
  return frame.Painted(kFrame, kSatin) +
         pad.PaintedBy(
             [cushion](Vec3 p) { return std::fmod(std::abs(p.x) * 3.2f, 1.0f) < 0.5f ? cushion : kPorcelain; }, kMatte);
}

Shape Parasol(Color stripe) {
  const Shape pole = Rod(0.05f, 2.6f, 0.02f, 8).Moved({0, 1.3f, 0}).Painted(kFrame, kSatin);
  const Shape canopy = Lathe({{0, 0}, {1.05f, 0}, {1.05f, 0.02f, 0.05f}, {0.4f, 0.36f}, {0, 0.45f}}, 16)
                           .PaintedBy(
                               [stripe](Vec3 p) {
                                 const float turn = std::atan2(p.z, p.x) / (2 * kPi) * 8;
                                 return std::fmod(turn + 8, 2.0f) < 1 ? stripe : kPorcelain;
                               },
                               kSatin)
                           .Moved({0, 2.5f, 0});
  return pole + canopy + Ball(0.07f, 8).Moved({0, 2.98f, 0}).Painted(stripe);
}

Shape BeachBall() {
  return Ball(0.45f, 16).PaintedBy(
      [](Vec3 p) {
        if (std::abs(p.y) > 0.4f) return kPorcelain;
        const int slice = static_cast<int>((std::atan2(p.z, p.x) / kPi + 1) * 3) % 6;
        return std::array{kRed, kPorcelain, kYellow, kPorcelain, kSkyBlue, kPorcelain}[slice];
      },
      kGlossy);
}

Shape BucketAndSpade() {
  const Shape bucket = Lathe({{0, 0, 0, kOrange}, {0.3f, 0, 0.04f}, {0.38f, 0.5f}, {0.35f, 0.5f}, {0, 0.45f}});
  const Shape sand = Ellipsoid({0.3f, 0.08f, 0.3f}, 10).Moved({0, 0.48f, 0}).Painted(kSand.Darker(0.05f), kMatte);
  const Shape spade = Rod(0.04f, 0.9f, 0.02f, 6).Painted(kSkyBlue) +
                      Box({0.28f, 0.32f, 0.04f}, 0.04f).Moved({0, -0.55f, 0}).Painted(kSkyBlue);
  return bucket.Painted(kOrange, kSatin) + sand + spade.Turned({0, 0, 25}).Moved({0.5f, 0.55f, 0});
}

Shape Starfish() { return Extrusion(RoundCorners(StarOutline(5, 0.35f, 0.15f), 0.05f), 0.08f).Turned({90, 0, 0}); }

}  // namespace

void AddBeach(Node& stage) {
  AddFloor(
      stage,
      {.texture = Meadow(kSand.Lighter(0.1f), kSand.Darker(0.06f)), .center = {0, 0, 0}, .size = {30, 30}, .tile = 5});
  AddFloor(
      stage,
      {.texture = Stripes(kSea, kSea.Lighter(0.15f)), .center = {0, 0.02f, kShoreZ + 12}, .size = {40, 24}, .tile = 3});
  AddTrim(stage, "Foam", CachedMesh([] {
            std::vector<Vec3> path;
            for (int i = 0; i <= 24; ++i) path.push_back({-12 + i, 0.03f, kShoreZ + 0.25f * std::sin(i * 1.3f)});
            return Tube(path, {0.16f}, {.sides = 6, .steps = 2}).Painted(kPorcelain, kMatte);
          }));
  AddModel(stage, "Ball", CachedMesh(BeachBall), {.position = {-3.4f, 0.45f, -3.2f}});
  AddModel(stage, "Bucket", CachedMesh(BucketAndSpade), {.position = {3.4f, 0, -3.4f}, .euler = {0, -20, 0}});
  AddTrim(stage, "Starfish", CachedMesh([] { return Starfish().Painted(kOrange, kSatin); }),
          {.position = {3.6f, 0.05f, 5.6f}, .euler = {0, 20, 0}});
  AddTrim(stage, "Starfish", CachedMesh([] { return Starfish().Painted(kPink, kSatin); }),
          {.position = {-3.7f, 0.05f, 1.6f}, .euler = {0, -35, 0}, .scale = Vec3(0.8f)});
}

void AddBed(Node& board, const Bed& bed, int group) {
  const Color cushion = kGroupColors.at(group);
  AddModel(board, "Bed", CachedMesh([cushion] { return Lounger(cushion); }, cushion),
           {.position = bed.center, .euler = {0, bed.across ? -90.0f : 0, 0}});
}

void AddParasol(Node& board, const std::vector<Bed>& beds, int group) {
  const Vec3 first = beds.at(group * kPlacesPerGroup).center;
  const Vec3 last = beds.at(group * kPlacesPerGroup + kPlacesPerGroup - 1).center;
  const Vec3 middle = (first + last) * 0.5f;
  const float side = middle.x < 0 || (middle.x == 0 && group % 2 == 0) ? -1 : 1;
  Vec3 at{side * 3.3f, 0, middle.z + 0.5f};
  if (beds.at(group * kPlacesPerGroup).across) {
    at = {middle.x + side * 2.1f, 0, middle.z + 0.4f};
  } else if (first.x == last.x) {
    // Columns have theirs at the sides, one above another, so that none hides the water's edge.
    at = {group < 2 ? -3.5f : 3.5f, 0, group % 2 == 0 ? 3.4f : 0.2f};
  }
  const Color stripe = kGroupColors.at(group);
  AddModel(board, "Parasol", CachedMesh([stripe] { return Parasol(stripe); }, stripe),
           {.position = at, .euler = {0, 0, at.x < 0 ? 8.0f : -8.0f}});
}

Eater& AddBather(Node& board, const BeachLayout& layout) {
  return AddEater(board, {.look = layout.bather, .mood = Mood::Eager, .chinUp = 24},
                  {.position = layout.batherAt, .scale = Vec3(0.95f)});
}

MeshPtr SunbatherModel(ObjectToSortType type) {
  const Color color = type == ObjectToSortType::Blue    ? Color::Hex(0x3D7BFF)
                      : type == ObjectToSortType::Green ? kGreen
                                                        : kRed;
  return CachedMesh(
      [color] {
        const Shape pepper = Pepper({.kind = PepperKind::Bell, .color = color, .detail = Detail::Prop});
        const Shape lens = Ellipsoid({0.17f, 0.12f, 0.06f}, 10).Turned({-50, 0, 0}).Moved({0.17f, 0.3f, -0.38f});
        const Shape glasses =
            lens.Paired().Painted(Color::Hex(0x1B1B2A), kGlossy) +
            Box({0.2f, 0.04f, 0.04f}, 0.01f).Turned({-50, 0, 0}).Moved({0, 0.33f, -0.41f}).Painted(kPorcelain);
        return pepper + glasses;
      },
      color);
}

MeshPtr GhostMesh() {
  return CachedMesh([] { return Box({0.72f, 0.02f, 1.1f}, 0.01f).Painted(kWhite, 0); });
}

void WarmUpBeach() {
  Meadow(kSand.Lighter(0.1f), kSand.Darker(0.06f));
  Stripes(kSea, kSea.Lighter(0.15f));
  for (const ObjectToSortType type : {ObjectToSortType::Red, ObjectToSortType::Blue, ObjectToSortType::Green}) {
    SunbatherModel(type);
  }
}

}  // namespace zestivo::sun_bed_sorting
