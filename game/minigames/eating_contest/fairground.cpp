#include "game/minigames/eating_contest/fairground.h"

#include "engine/core/random.h"
#include "engine/ui/text_3d.h"
#include "game/art/effects/chasing_lights.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/model.h"
#include "game/art/props/fairground.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/art/widgets/lettering.h"

namespace zestivo::eating_contest {
namespace {

using namespace art;

constexpr float kTentZ = 7.5f;
constexpr float kGround = -1.9f;

Shape SkyCloth(const Dressing& dressing) {
  return Patch(1, 10, [](float u, float v) { return Vec3(Lerp(-22.0f, 22.0f, u), Lerp(-4.0f, 26.0f, v), 0); })
      .PaintedBy([&](Vec3 p) { return Lerp(dressing.horizon, dressing.sky, SmoothStep(0, 14, p.y)); })
      .Moved({0, kGround, 30});
}

Shape Hills(const Dressing& dressing) {
  const Color grass = Lerp(kGrass, dressing.horizon, 0.35f);
  return Ellipsoid({9, 2.6f, 3}, 18).Painted(grass, 0).Moved({-12, kGround, 24}) +
         Ellipsoid({11, 3.4f, 3}, 18).Painted(grass.Darker(0.06f), 0).Moved({10, kGround, 25}) +
         Tree().Placed({-9.5f, kGround, 18}, {0, 30, 0}, 1.3f) + Tree(kGrass).Placed({9.8f, kGround, 17}, kZero, 1.1f);
}

/// A big top behind the stage: a striped wall with a scalloped valance and a pole at each end.
Shape TentTrim(const Dressing& dressing) {
  const Shape valance = Valance(13, 1.6f, dressing.tentStripe, dressing.tent).Moved({0, 7.6f, kTentZ - 0.15f});
  const Shape pole = Rod(0.22f, 12, 0.08f, 12).Painted(kPorcelain).Moved({6.3f, kGround, kTentZ - 0.3f});
  const Shape finial = Ball(0.45f, 12).Painted(kCoin).Moved({6.3f, kGround + 12.2f, kTentZ - 0.3f});
  const Shape roof = Lathe({{11, 0, 0, dressing.tentStripe}, {0.4f, 4.5f}, {0, 4.7f}}, 16)
                         .Scaled({1, 1, 0.25f})
                         .Moved({0, 7.6f, kTentZ + 1.2f});
  return valance + (pole + finial).Paired() + roof;
}

/// A board over the tent's mouth, on two posts.
Shape BannerBoard(const Dressing& dressing) {
  const Shape board = Box({6.6f, 1.35f, 0.3f}, 0.3f, 2).Painted(dressing.banner);
  const Shape rim = Box({6.9f, 1.6f, 0.2f}, 0.35f, 2).Painted(kPorcelain).Moved({0, 0, 0.1f});
  const Shape star = PlumpStar(kCoin).Scaled(0.42f).Moved({3.55f, 0, -0.2f});
  return board + rim + star.Paired();
}

/// The onlookers along the rope: simple figures, cheap enough to be many, in two rows that bob in turn.
Shape CrowdRow(int count, float width, uint64_t seed) {
  RandomStream whims(seed);
  constexpr Color kShirts[] = {kShirt, kRed, kGoGreen, kOrange, kPurple, kSkyBlue, kPink, kYellow};
  constexpr Color kSkins[] = {kSkin, kSkinTan, kSkinDark};
  constexpr Color kHats[] = {kRed, kYellow, kSkyBlue, kPorcelain};
  Shape crowd;
  for (int i = 0; i < count; ++i) {
    const float x = Lerp(-width / 2, width / 2, (static_cast<float>(i) + 0.5f) / static_cast<float>(count)) +
                    whims.Range(-0.2f, 0.2f);
    const float height = whims.Range(0.85f, 1.15f);
    const Color shirt = kShirts[whims.Int(0, static_cast<int>(std::size(kShirts)))];
    const Color skin = kSkins[whims.Int(0, static_cast<int>(std::size(kSkins)))];
    Shape figure = Ellipsoid({0.62f, 0.9f, 0.5f}, 10).Painted(shirt, kSatin).Moved({0, 0.8f, 0}) +
                   Ball(0.52f, 12).Painted(skin, kSatin).Moved({0, 2.05f, 0});
    if (whims.Chance(0.5f)) {
      figure += Lathe({{0.5f, 0}, {0.5f, 0.08f}, {0.3f, 0.1f}, {0.28f, 0.4f, 0.1f}, {0, 0.42f}}, 12)
                    .Painted(kHats[whims.Int(0, static_cast<int>(std::size(kHats)))])
                    .Moved({0, 2.4f, 0});
    }
    // A raised arm, waving a little flag.
    if (whims.Chance(0.4f)) {
      figure += Capsule({0.45f, 1.2f, 0}, {0.75f, 2.4f, 0}, 0.13f, 6).Painted(shirt);
      figure += Sheet({0.5f, 0.35f})
                    .Painted(kHats[whims.Int(0, static_cast<int>(std::size(kHats)))], 0)
                    .Moved({1.0f, 2.6f, 0});
    }
    crowd += figure.Scaled(height).Moved({x, 0, whims.Range(-0.2f, 0.2f)});
  }
  return crowd;
}

Shape Rope() {
  Shape rope;
  for (const float x : {-7.5f, -4.6f, 4.6f, 7.5f}) rope += Rod(0.12f, 1.5f, 0.05f, 8).Painted(kCoin).Moved({x, 0, 0});
  rope += Tube({{-7.5f, 1.35f, 0}, {-6, 0.95f, 0}, {-4.6f, 1.35f, 0}}, {0.08f}, {.sides = 6}).Painted(kRed);
  rope += Tube({{4.6f, 1.35f, 0}, {6, 0.95f, 0}, {7.5f, 1.35f, 0}}, {0.08f}, {.sides = 6}).Painted(kRed);
  return rope;
}

/// The table's skirt and its plates, one at each queue point.
Shape TableAndPlates(const Layout& layout) {
  const float length = kTableFar - kTableNear;
  const Shape skirt = Box({kTableWidth + 0.2f, 1.9f, length + 0.2f}, 0.12f)
                          .Painted(layout.dressing.check.Lighter(0.15f), kSatin)
                          .Moved({0, -0.97f, (kTableFar + kTableNear) / 2});
  Shape plates;
  for (const TrueDirection side : {TrueDirection::LeftSide, TrueDirection::RightSide}) {
    for (const Vec3 point : ColumnPoints(layout.columns, side)) plates += Plate(kSkyBlue).Scaled(0.6f).Moved(point);
  }
  return skirt + plates.Moved(kUp * 0.01f);
}

Shape Buckets() {
  const Shape bucket = Lathe(
      {{0.55f, 0, 0.05f, kPorcelain}, {0.7f, 1.1f, 0.05f}, {0.76f, 1.2f, 0, kRed}, {0.66f, 1.2f}, {0.5f, 0.15f}}, 18);
  return bucket.Moved(BucketPlace(TrueDirection::LeftSide) + kDown * 0.9f) +
         bucket.Moved(BucketPlace(TrueDirection::RightSide) + kDown * 0.9f);
}

Shape Balloons(uint64_t seed) {
  RandomStream whims(seed);
  constexpr Color kColors[] = {kRed, kYellow, kSkyBlue, kPink, kGoGreen, kPurple};
  Shape bunch;
  for (int i = 0; i < 5; ++i) {
    const Vec3 at{whims.Range(-0.9f, 0.9f), whims.Range(2.2f, 3.4f), whims.Range(-0.4f, 0.4f)};
    bunch += Balloon(-at, kColors[(i + seed) % std::size(kColors)]).Moved(at);
  }
  return bunch;
}

void AddBanner(Node& set, const Dressing& dressing) {
  Node& banner = AddModel(set, "Banner", CachedMesh([&] { return BannerBoard(dressing); }, dressing.banner),
                          {.position = {0, 6.6f, 5.2f}, .euler = {-6, 0, 0}});
  banner.AddChild("Title", {.position = {0, 0.02f, -0.2f}})
      .Add<Text3D>({.text = "PEPPER EATING CONTEST", .style = TitleStyle(0.62f), .box = {6.2f, 1.2f}});
  banner.Add<Sway>({.degrees = 1.5f, .period = 4, .axis = kForward});
}

void AddLights(Node& set, const Dressing& dressing) {
  std::vector<Vec3> places;
  for (int i = 0; i <= 26; ++i) {
    const float t = static_cast<float>(i) / 26;
    places.emplace_back(Lerp(-8.0f, 8.0f, t), 7.2f - 0.9f * std::sin(t * kPi * 3) * std::sin(t * kPi * 3), 0);
  }
  set.AddChild("Lights", {.position = {0, 0, kTentZ - 0.6f}})
      .Add<ChasingLights>({.places = places, .radius = dressing.evening ? 0.16f : 0.12f, .stepsPerSecond = 5});
}

}  // namespace

Vec3 BucketPlace(TrueDirection side) {
  return {side == TrueDirection::LeftSide ? -kTableWidth / 2 - 1.3f : kTableWidth / 2 + 1.3f, -0.2f, -2.5f};
}

void AddFairground(Node& level, const Layout& layout) {
  const Dressing& dressing = layout.dressing;
  const int variant = static_cast<int>(&layout - Layouts().data());
  Node& set = level.AddChild("Fairground");

  AddTrim(set, "Sky", CachedMesh([&] { return SkyCloth(dressing); }, variant), {}, {.lit = false});
  AddTrim(set, "Hills", CachedMesh([&] { return Hills(dressing); }, variant));
  AddFloor(set, {Meadow(kGrass.Lighter(0.25f), kGrass), {0, kGround, 10}, {50, 34}, 6});
  AddFloor(set, {Planks(kWood.Lighter(0.2f)), {0, kGround + 0.02f, -3}, {16, 22}, 3.5f});
  AddWall(set, {Stripes(dressing.tent, dressing.tentStripe), {0, kGround + 6, kTentZ}, {14, 12}, 2.2f});
  AddModel(set, "Tent", CachedMesh([&] { return TentTrim(dressing); }, variant));
  AddBanner(set, dressing);
  AddLights(set, dressing);

  for (int row = 0; row < 2; ++row) {
    AddModel(set, "Crowd", CachedMesh([row] { return CrowdRow(7 - row, 13 - 2.0f * row, 7 + row); }, row),
             {.position = {0, kGround, 5.6f - 1.2f * row}})
        .Add<Bob>({.distance = 0.05f, .period = 0.42f + 0.08f * row});
  }
  AddModel(set, "Rope", CachedMesh(Rope), {.position = {0, kGround, 4.3f}});
  for (const float side : {-1.0f, 1.0f}) {
    AddModel(set, "Balloons", CachedMesh([side] { return Balloons(side < 0 ? 1 : 4); }, side),
             {.position = {side * 5.6f, kGround + 1.6f, 2.5f}})
        .Add<Sway>({.degrees = 5, .period = 3.1f});
    AddTrim(set, "Bunting", CachedMesh([] {
              return Bunting({-7, 0, 0}, {7, 0, 0}, 19, 1.1f);
            }),
            {.position = {0, 8.6f + side * 0.4f, 3.5f + side}, .euler = {0, 0, side * 6}})
        .Add<Sway>({.degrees = 10, .axis = kRight});
  }

  AddFloor(set, {Gingham(dressing.cloth, dressing.check),
                 {0, 0, (kTableFar + kTableNear) / 2},
                 {kTableWidth, kTableFar - kTableNear},
                 1.4f});
  AddModel(set, "Table", CachedMesh([&] { return TableAndPlates(layout); }, variant));
  AddModel(set, "Buckets", CachedMesh(Buckets));
}

}  // namespace zestivo::eating_contest
