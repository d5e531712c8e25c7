/*
 * Builds the scenery of the chest room and returns the nodes on which the chests are put. Still
 * props are merged into a few meshes, while the idol, the flames and the sparkles are separate and
 * move on unscaled time. The stairs set the measure: steps, stands and whatever rests on the top
 * step take their places from the constants below. The camera and the depths of the heaps are
 * plain numbers, so they must be adjusted by hand if the stairs change.
 */
#include "game/ui/rewards/chests/views/treasury.h"

#include "game/art/effects/idle_motions.h"
#include "game/art/effects/streams.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/framework/stacking.h"

namespace zestivo {
namespace {

using namespace art;

constexpr Timeline kUnscaled = Timeline::Unscaled;
constexpr int kRows = 3;
constexpr float kColumnStep = 2.5f;
constexpr float kRise = 1.65f;
constexpr float kTread = 2.5f;
constexpr float kFirstRise = 0.45f;
constexpr float kStandHeight = 0.2f;
constexpr float kWallZ = 9.2f;
// The height of the last step: 0.45 + 2 * 1.65 = 3.75. The wall, the idol, the banners, the
// braziers and two of the heaps are placed from it.
constexpr float kTop = kFirstRise + (kRows - 1) * kRise;
constexpr Vec3 kIdolPlace{0, kTop + 2.55f, kWallZ - 0.9f};

constexpr Color kStone = Color::Hex(0xC4B0F2);
constexpr Color kMarble = Color::Hex(0xFFF0DC);
constexpr Color kCrimson = Color::Hex(0xF0507A);
constexpr Color kVelvet = Color::Hex(0x5F6FE0);

// Columns run from -1 to 1, so the middle one lies on x = 0. Row 2, column -1 gives {-2.5, 3.75,
// 5}.
Vec3 StandPlace(int row, int column) { return {kColumnStep * column, kFirstRise + kRise * row, kTread * row}; }

/// A strip that climbs the front of a step and runs back across its top.
Shape Runner(float width, float drop, float depth, float lift) {
  // A profile seen from the side: x is the way back and y the height, with the edge of the step at
  // the origin and slightly rounded.
  const std::vector<Vec2> path{{0, -drop}, {0, -0.1f}, {0.03f, -0.03f}, {0.1f, 0}, {depth, 0}};
  return Patch(1, path.size() - 1, [&](float u, float v) {
    // The patch has one segment between each two points, so v is 0, 0.25, 0.5, 0.75 or 1 and the
    // rounding picks exactly one point of the path.
    const Vec2 point = path[std::lround(v * (path.size() - 1))];
    // The lift moves a strip both up and forward, so the carpet at 0.04 and its borders at 0.05
    // stay clear of the marble on the front and the top alike.
    return Vec3(width * (u - 0.5f), point.y + lift, point.x - lift);
  });
}

/// What lies on top comes first, so that little is drawn only to be covered.
Shape Steps() {
  Shape steps;
  for (int row = 0; row < kRows; ++row) {
    // The extra 0.15 reaches past the front of the next step, which stands back by 0.1, so no gap
    // opens between them. The last step starts at z = 3.75 and with a depth of 6 runs through the
    // wall at 9.2.
    const float depth = row == kRows - 1 ? 6 : kTread + 0.15f;
    const Shape step = Runner(2.4f, kRise, depth, 0.04f).Painted(kVelvet, kMatte) +
                       Runner(0.16f, kRise, depth, 0.05f).Painted(kCoin, kSatin).Moved({1.27f, 0, 0}).Paired() +
                       Runner(16, 0.26f, depth, 0).Painted(kMarble, kMatte) +
                       Sheet({16, kRise})
                           .PaintedBy([](Vec3 p) { return kStone.Lighter(0.15f - 0.22f * p.y); }, kMatte)
                           .Moved({0, -kRise / 2, 0.1f});
    // Half a tread towards the front, so that the stands are in the middle of their steps.
    steps += step.Moved(StandPlace(row, 0) + kBack * (kTread / 2));
  }
  return steps;
}

// The widest radius is 1.14 * 1.04, about 1.19, so neighbours 2.5 apart do not touch. The top must
// stay at kStandHeight, where the chests are put.
Shape Stand() {
  return Lathe({{1.14f, 0, 0, kPorcelain},
                {1.14f, 0.12f, 0.04f},
                {1.06f, 0.12f, 0, kMint},
                {1.04f, kStandHeight, 0.05f},
                {0, kStandHeight}},
               24)
      .WithGloss(kSatin)
      .Scaled({1.04f, 1, 0.88f});
}

Shape Pillow() {
  // Rises steeply from 0 at the edges to 1 in the middle, for a plump look. At t = 1 rounding can
  // make the sine slightly negative, and without the max its root would not be a number.
  const auto swell = [](float t) { return std::sqrt(std::max(std::sin(t * kPi), 0.0f)); };
  return Patch(20, 10,
               [&](float u, float v) { return Vec3(4 * (u - 0.5f), 0.55f * swell(u) * swell(v), 1.6f * (v - 0.5f)); })
      .PaintedBy([](Vec3 p) { return Lerp(kCrimson.Darker(0.35f), kCrimson, p.y / 0.55f); }, kSatin);
}

/// The carpet's end, and a tasselled cushion for the keys.
Shape KeyCushion() {
  // Only the depth comes from the keys' resting place, so the cushion follows if they are moved
  // nearer or further.
  const Vec3 place{0, 0, kKeyRestPlace.z};
  // Twelve long and centred on -7, the carpet ends at z = -1, behind the front of the first step
  // at -1.25, so the two join without a gap.
  Shape cushion = Box({2.7f, 0.04f, 12}, 0.02f).Painted(kCoin, kSatin).Moved({0, 0, -7}) +
                  Box({2.4f, 0.08f, 12}, 0.02f).Painted(kVelvet, kMatte).Moved({0, 0, -7});
  cushion += Pillow().Moved(place + kUp * 0.3f);
  cushion += Box({4.1f, 0.14f, 1.7f}, 0.07f).Painted(kCoin).Moved(place + kUp * 0.26f);
  // One tassel becomes four: repeated 1.7 further back, then mirrored, which matches the corners
  // of the 4.1 by 1.7 box.
  return cushion +
         Ball(0.17f, 10).Painted(kCoin).Moved(place + Vec3(2.05f, 0.26f, -0.85f)).Repeated(2, {0, 0, 1.7f}).Paired();
}

/// A round niche with golden rays, for the idol.
Shape Niche() {
  // The niche is built lying flat and facing up, since rings turn about the vertical axis, and is
  // stood up against the wall at the end.
  const Shape disc =
      Lathe({{1.95f, 0, 0, kVelvet}, {0, 0}}, 32)
          .PaintedBy([](Vec3 p) { return Lerp(kSkyBlue.Lighter(0.5f), kVelvet, glm::length(p) / 2); }, kMatte);
  // The width grows with v, from a point at the centre to 0.42 at the rim, and the ray floats 0.02
  // above the disc. Twelve of them stand 30 degrees apart.
  const Shape ray = Patch(1, 1, [](float u, float v) { return Vec3((u - 0.5f) * 0.42f * v, 0.02f, 1.95f * v); });
  const Shape rays = ray.PaintedBy([](Vec3 p) { return Lerp(kWhite, kSkyBlue, p.z / 2); }, kMatte).Ringed(12);
  const Shape frame = Torus(2.05f, 0.2f, 32).Painted(kCoin) +
                      Box({0.95f, 0.3f, 0.55f}, 0.1f).Painted(kMarble, kMatte).Moved({0, 0, 2.5f}).Ringed(16) +
                      Gem(kRed).Placed({0, 0.2f, 2.05f}, kZero, 0.34f).Ringed(8);
  return (disc + rays + frame).Placed({0, kIdolPlace.y, kWallZ - 0.05f}, {-90, 0, 0}, 0.84f);
}

Shape Banner() {
  // Hangs down from y = 0, where the rod is, and ends in a point. The crimson one is smaller and
  // lies 0.04 nearer to the viewer, which leaves the golden one showing as a border.
  const auto pennant = [](float half, float length) {
    return Extrusion({{-half, 0}, {half, 0}, {half, -length}, {0, -length - half * 0.8f}, {-half, -length}}, 0.06f);
  };
  return pennant(0.72f, 2.9f).Painted(kCoin, kSatin) +
         pennant(0.6f, 2.82f).Painted(kCrimson, kMatte).Moved({0, 0, -0.04f}) +
         GoldenKey().Placed({0, -1.9f, -0.12f}, kZero, 0.62f) +
         Capsule({-0.9f, 0, 0}, {0.9f, 0, 0}, 0.09f).Painted(kCoin);
}

// The bowl is hollow: its rim is at 2.8 and its middle at 2.7. AddBraziers sets the flames at
// 2.75, between the two, so these heights belong together.
Shape Brazier() {
  return Lathe({{0.6f, 0, 0, kMarble},
                {0.6f, 0.3f, 0.08f},
                {0.36f, 0.4f, 0.05f},
                {0.32f, 2.1f, 0, kCoin},
                {0.2f, 2.25f, 0.05f},
                {0.62f, 2.55f, 0.15f},
                {0.66f, 2.8f, 0.05f},
                {0.5f, 2.8f, 0, kOrangeLip},
                {0, 2.7f}},
               16);
}

Shape Riches() {
  const auto heap = [](Vec3 place, Vec3 radii, int coins, Color gem) {
    // Puts the gem on the side of the heap that faces the middle of the room, a little to the
    // front. The tilt grows with the distance from the middle: x = -4.6 gives about -32 degrees.
    const Vec3 slope = radii * Vec3(place.x < 0 ? 0.4f : -0.4f, 0.85f, -0.35f);
    return (HeapOfCoins(radii, coins, 0.52f, coins) + Gem(gem).Placed(slope, {-25, 0, place.x * 7}, 0.7f)).Moved(place);
  };
  // The first two heaps flank the idol on the top step; the others lie on the floor beside the
  // carpet.
  Shape riches =
      heap({-4.6f, kTop, 7.4f}, {1.5f, 1.1f, 1.5f}, 42, kRed) + heap({4.6f, kTop, 7.4f}, {1.5f, 1, 1.5f}, 41, kGreen) +
      heap({-3.5f, 0, -3.9f}, {1.4f, 1, 1.7f}, 38, kSkyBlue) + heap({3.5f, 0, -4.2f}, {1.4f, 1.1f, 1.7f}, 39, kPurple) +
      heap({-2.7f, 0, -7.4f}, {1.3f, 0.7f, 1.3f}, 26, kPink) + heap({2.8f, 0, -7.7f}, {1.3f, 0.6f, 1.3f}, 25, kRed);
  for (const Vec2& spot :
       {Vec2(-2.6f, -1.9f), {2.3f, -2.1f}, {2.9f, -1.8f}, {-1.7f, -5.3f}, {1.8f, -5.6f}, {-2.2f, -5.7f}}) {
    riches += GoldCoin().Placed({spot.x, 0.06f, spot.y}, {90, 0, 0}, 0.5f);
  }
  return riches;
}

void AddIdol(Node& room) {
  const Shape pepper = Pepper({PepperKind::Chili, kCoin, Detail::Hero}).Turned({-90, 0, 0}).Turned({0, 90, 0});
  // Scaled before it is tilted, so that the stretch follows the pepper's own axes and does not
  // skew it.
  Node& idol = AddTrim(room, "Idol", pepper.Scaled({1.6f, 1.15f, 1.6f}).Turned({0, 0, -25}).ToMesh(),
                       {.position = kIdolPlace}, {.glow = 0.3f});
  idol.Add<Bob>({.distance = 0.12f, .period = 2.6f, .timeline = kUnscaled});
  idol.Add<Sway>({.degrees = 30, .period = 5, .axis = kUp, .timeline = kUnscaled});
  // Added to the room and not to the idol, so the sparkles do not bob and sway with it.
  AddSparkles(room, {.position = kIdolPlace + kBack, .scale = 1.2f, .reach = 2, .timeline = kUnscaled});
}

void AddBraziers(Node& room) {
  const Vec3 place{3.55f, kTop, kWallZ - 0.7f};
  AddModel(room, "Braziers", Brazier().Moved(place).Paired().ToMesh());
  // The bowls are one mirrored mesh, but each flame is an effect of its own and needs its place
  // worked out for both sides.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 fire{place.x * side, place.y + 2.75f, place.z};
    AddFlame(room, {.position = fire, .euler = kPointingUp, .scale = 1.1f, .reach = 0.5f, .timeline = kUnscaled});
  }
}

}  // namespace

std::vector<Ref<Node>> AddTreasury(Node& room) {
  Camera& camera = AddCamera(room, {.from = {0, 12.6f, -16.6f}, .at = {0, 2.9f, 2.5f}});
  // This camera draws only the room's layer, so whatever is added to the room must be on that
  // layer to be seen.
  camera.Lens.layers = MaskOf(kChestRoomLayer);
  camera.Lens.order = kChestRoomCameraOrder;

  // Ends at z = -1 like the carpet, just behind the front of the first step, and is as wide as the
  // steps.
  AddFloor(room, {.texture = Checker(kStone.Lighter(0.55f), kStone.Lighter(0.25f)),
                  .center = {0, 0, -7},
                  .size = {16, 12},
                  .tile = 2.4f});
  // Fourteen high and centred 7 above the top step, so its lower edge meets that step exactly.
  AddWall(room, {.texture = WallTiles(kStone, kStone.Darker(0.2f)),
                 .center = {0, kTop + 7, kWallZ},
                 .size = {16, 14},
                 .tile = 3.2f});
  Shape set = KeyCushion() + Niche() + Banner().Moved({3.6f, kTop + 8.3f, kWallZ - 0.15f}).Paired();

  std::vector<Ref<Node>> stands;
  for (int row = 0; row < kRows; ++row) {
    for (const int column : {-1, 0, 1}) {
      set += Stand().Moved(StandPlace(row, column));
      // The node is on top of the stand, so a chest placed at its local zero stands on the
      // surface.
      stands.push_back(room.AddChild("Stand", {.position = StandPlace(row, column) + kUp * kStandHeight}));
    }
  }
  // The steps are added last because they lie beneath the rest of the set.
  AddTrim(room, "Set", (set + Steps()).ToMesh());
  // A mesh of its own, because the glow and the missing shadows apply to a whole mesh.
  AddTrim(room, "Riches", Riches().ToMesh(), {}, {.glow = 0.3f}).Get<MeshRenderer>().ReceivesShadow = false;
  AddIdol(room);
  AddBraziers(room);
  return stands;
}

}  // namespace zestivo
