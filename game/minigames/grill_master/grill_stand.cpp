/*
 * Models the grill stand on the beach from simple solids and places it in the set. Each piece is a
 * function that returns a Shape in its own space with its front towards -z, and the two Add
 * functions turn these into nodes through CachedMesh. AddGrillStand adds the still surroundings,
 * whereas AddGrill puts the grill on a node at `kGrateY`, so that for everything under it y = 0 is
 * the top of the grate. AddGrill returns the needle and the smokes for its caller to work with.
 * Random placing uses fixed seeds, so the layout is the same on each build.
 */
#include "game/minigames/grill_master/grill_stand.h"

#include "game/art/effects/idle_motions.h"
#include "game/art/effects/streams.h"
#include "game/art/food/peppers.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/grill_master/layout.h"
#include "game/minigames/grill_master/torch.h"

namespace zestivo::grill_master {
namespace {

using namespace art;

constexpr Color kEnamel = Color::Hex(0xE8473A);
constexpr Color kIron = Color::Hex(0x3B3A52);
constexpr Color kEmber = Color::Hex(0xFF6A1F);
constexpr Color kShack = Color::Hex(0x8EE0E0);
constexpr Color kAwning = Color::Hex(0xFF5E57);
constexpr float kAwningY = 9.4f;
// The z at which the deck's planks stop and the sand shows beyond.
constexpr float kDeckEnd = 3.4f;
/// On the grill's front.
constexpr Vec3 kDial{-2.3f, 0.05f, 0};
// Height of the front's details in the grill's space. The needle is placed with it too, so dial
// and needle move together.
constexpr float kFrontY = -0.6f;

// Half the fire box's depth, as GrillBody computes it, plus 0.02 so that the details stand just
// clear of the enamel. A grate 4 deep would give -2.27.
float FrontZ() { return -(kGrateSize.z + 0.5f) / 2 - 0.02f; }

/// A thermometer at the left of the front and air vents at the right, for a front that faces -z at z = 0.
Shape FrontDetails() {
  // Rods and rings are made lying flat, and the quarter turn about x stands them up to face the
  // player. The iron ball is the hub, in front of the face.
  const Shape dial = Rod(0.3f, 0.08f, 0.03f, 18).Painted(kPorcelain).Turned({90, 0, 0}) +
                     Torus(0.3f, 0.05f, 18, 6).Painted(kSteel).Turned({90, 0, 0}) +
                     Ball(0.06f, 8).Painted(kIron).Moved({0, 0, -0.07f});
  Shape vents;
  for (int i = 0; i < 3; ++i) {
    vents += Box({0.7f, 0.1f, 0.06f}, 0.04f).Painted(kIron, kSatin).Moved({0, 0.22f - 0.2f * static_cast<float>(i), 0});
  }
  return dial.Moved(kDial) + vents.Moved({2.3f, 0.02f, 0});
}

/// The fire box, its legs and the shelves at its sides. The grate's top is at y = 0.
Shape GrillBody() {
  // The box stands out 0.25 beyond the grate on every side. With walls 0.26 thick the opening is
  // 0.02 smaller than the grate, so the ends of the bars run into the walls and leave no gap.
  const float width = kGrateSize.x + 0.5f;
  const float depth = kGrateSize.z + 0.5f;
  // Open at the top, so that the coals show between the bars.
  constexpr float kWall = 0.26f;
  const Shape side = Box({kWall, 1.1f, depth}, 0.12f, 2).Moved({(width - kWall) / 2, -0.62f, 0});
  const Shape end = Box({width, 1.1f, kWall}, 0.12f, 2).Moved({0, -0.62f, (depth - kWall) / 2});
  // `side` and `end` are each modelled once, at +x and +z. Paired gives the opposite side in x;
  // the opposite end in z has to be mirrored by hand.
  const Shape box = (side.Paired() + end + end.Scaled({1, 1, -1})).Painted(kEnamel);
  const Shape rim = (Box({width + 0.1f, 0.14f, kWall + 0.1f}, 0.06f).Moved({0, -0.06f, (depth - kWall) / 2}) +
                     Box({kWall + 0.1f, 0.14f, depth + 0.1f}, 0.06f).Moved({(width - kWall) / 2, -0.06f, 0}))
                        .Painted(kIron, kSatin);
  const Shape inside =
      Box({width - 0.1f, 0.25f, depth - 0.1f}, 0.08f).Moved({0, -1.05f, 0}).Painted(kIron.Lighter(0.1f), kMatte);
  // One leg, splayed outwards towards the foot. It ends at -kGrateY because the grill's node is
  // raised by kGrateY, which brings the foot to the floor at y = 0.
  Shape legs =
      Capsule({width / 2 - 0.4f, -1.1f, depth / 2 - 0.4f}, {width / 2 - 0.3f, -kGrateY, depth / 2 - 0.2f}, 0.12f, 8)
          .Painted(kIron, kSatin);
  // Mirroring the sum doubles it each time: one leg becomes two across x, then four across z.
  legs += legs.Scaled({-1, 1, 1});
  legs += legs.Scaled({1, 1, -1});
  const Shape shelf = Box({1.9f, 0.16f, depth - 0.3f}, 0.07f).Painted(kWood, kSatin) +
                      Capsule({-0.7f, -0.1f, 0}, {-0.5f, -0.7f, 0}, 0.07f, 6).Painted(kIron, kSatin);
  // Half the shelf's width of 1.9 is 0.95, so its inner edge meets the box. Its top is at -0.22 +
  // 0.08 = -0.14, the height at which ShelfThings sets things down.
  const Shape shelves = shelf.Moved({width / 2 + 0.95f, -0.22f, 0}).Paired();
  const Shape handle =
      Capsule({-1.2f, -0.6f, -depth / 2 - 0.22f}, {1.2f, -0.6f, -depth / 2 - 0.22f}, 0.07f, 6).Painted(kSteel) +
      Capsule({-1.2f, -0.6f, -depth / 2 - 0.22f}, {-1.2f, -0.6f, -depth / 2 + 0.05f}, 0.05f, 6)
          .Paired()
          .Painted(kSteel);
  return box + rim.Paired() + rim.Scaled({1, 1, -1}).Paired() + inside + legs + shelves + handle +
         FrontDetails().Moved({0, kFrontY, FrontZ()});
}

Shape Bars() {
  Shape bars;
  // A grate 4 deep gets 11 bars, from z = -1.8 to 1.8. Their centres lie 0.05 down with a radius
  // of 0.05, which puts their tops at y = 0.
  for (float z = -kGrateSize.z / 2 + 0.2f; z < kGrateSize.z / 2; z += 0.36f) {
    bars += Capsule({-kGrateSize.x / 2, -0.05f, z}, {kGrateSize.x / 2, -0.05f, z}, 0.05f, 5);
  }
  return bars.Painted(kSteel.Darker(0.25f), kSatin);
}

/// Lumps of charcoal, some of them aglow.
Shape Coals() {
  // The seed fixes the pattern. Adding or removing a draw in the loop changes every lump after it.
  RandomStream random(3);
  // One lump serves for all; the warp moves its surface in or out by up to 16%, and the turn and
  // scale given to each copy hide the repetition.
  const Shape lump = Ball(0.3f, 7).Scaled({1, 0.55f, 0.85f}).Warped([](Vec3 p) {
    return p * (1 + 0.16f * std::sin(p.x * 19 + p.z * 7) * std::cos(p.z * 17));
  });
  Shape coals;
  for (float x = -kGrateSize.x / 2 + 0.35f; x < kGrateSize.x / 2; x += 0.5f) {
    for (float z = -kGrateSize.z / 2 + 0.35f; z < kGrateSize.z / 2; z += 0.5f) {
      const float heat = random.Unit();
      // The cooler half of the range uses heat * 2 to cover its whole blend: 0.25 is midway
      // between the two dark tones. The hotter half goes at most halfway to yellow: 0.9 is 0.4 of
      // the way from `kEmber`.
      const Color color =
          heat < 0.5f ? Lerp(Color::Hex(0x3A2C3E), Color::Hex(0x6A2A26), heat * 2) : Lerp(kEmber, kYellow, heat - 0.5f);
      coals += lump.Painted(color, heat < 0.5f ? kSatin : 0)
                   .Placed({x + random.Range(-0.12f, 0.12f), -0.82f + random.Range(0.0f, 0.08f),
                            z + random.Range(-0.12f, 0.12f)},
                           {random.Range(-10.0f, 10.0f), random.Range(0.0f, 180.0f), 0}, random.Range(0.85f, 1.15f));
    }
  }
  return coals;
}

/// What stands on the shelves, from the left shelf to the right.
Shape ShelfThings() {
  // The middle of the right shelf, since the box's half width is already 0.25 more than the
  // grate's. It must follow GrillBody if the shelves move.
  const float x = kGrateSize.x / 2 + 1.2f;
  const Shape tongs =
      (Capsule({0, 0, -0.5f}, {0.1f, 0, 0.7f}, 0.05f, 5) + Capsule({0, 0, -0.5f}, {-0.12f, 0, 0.7f}, 0.05f, 5))
          .Painted(kSteel);
  return SauceBottle(kRed).Placed({-x - 0.2f, -0.14f, 0.5f}, {0, 20, 0}, 0.85f) +
         Jar(kGreen, kYellow).Placed({-x + 0.35f, -0.14f, -0.35f}, kZero, 0.9f) +
         tongs.Moved({-x + 0.1f, -0.05f, -0.2f}).Turned({0, 0, 0}) +
         BowlOfPeppers(kSkyBlue, {kGreen, kYellow, kGreen, kRed}).Placed({x + 0.05f, -0.14f, 0.2f}, kZero, 0.62f) +
         Pepper({PepperKind::Jalapeno, kGreen}).Placed({x - 0.25f, 0.05f, -0.8f}, {0, 70, 90}, 0.55f);
}

Shape Awning() {
  // An odd number, so that the alternating stripes begin and end with the awning's own colour.
  constexpr int kScallops = 17;
  constexpr float kWidth = 17;
  Shape awning;
  for (int i = 0; i < kScallops; ++i) {
    // Centres the stripes about x = 0: at a width of 17 they are 1 apart, from -8 to 8.
    const float x = kWidth * ((i + 0.5f) / kScallops - 0.5f);
    const Color color = i % 2 ? kPorcelain : kAwning;
    // The extra 0.02 makes neighbouring panels overlap, so no slit shows between them.
    awning += Box({kWidth / kScallops + 0.02f, 1.4f, 0.12f}, 0.04f).Painted(color, kSatin).Moved({x, 0.7f, 0});
    awning += Ellipsoid({kWidth / kScallops / 2, 0.42f, 0.07f}, 12).Painted(color, kSatin).Moved({x, 0, 0});
  }
  awning += Capsule({-kWidth / 2, 1.45f, -0.05f}, {kWidth / 2, 1.45f, -0.05f}, 0.09f, 6).Painted(kWood, kSatin);
  return awning;
}

/// A board with a pepper drawn on it, and the prices in chalk.
Shape MenuBoard() {
  const Shape frame = Box({2.3f, 2.9f, 0.16f}, 0.08f).Painted(kWood, kSatin);
  // Layers step towards the player in z: the frame's face is at -0.08, the slate's at -0.10, and
  // the chalk is centred at -0.11 so that it stands out from the slate.
  const Shape slate = Box({1.95f, 2.5f, 0.04f}, 0.02f).Painted(Color::Hex(0x3E5A4F), kMatte).Moved({0, 0, -0.08f});
  Shape chalk = Pepper({PepperKind::Chili, kRed, Detail::Crowd}).Placed({0, 0.65f, -0.16f}, {0, 90, 35}, 0.55f);
  for (int line = 0; line < 3; ++line) {
    const float y = -0.1f - 0.42f * line;
    // Each line of writing ends 0.15 sooner than the one above, at x = 0.25, 0.10 and -0.05.
    chalk += Capsule({-0.7f, y, -0.11f}, {0.25f - 0.15f * line, y, -0.11f}, 0.045f, 4).Painted(kPorcelain, kMatte) +
             Ball(0.1f, 6).Painted(kYellow, kMatte).Moved({0.62f, y, -0.12f});
  }
  return frame + slate + chalk;
}

/// The stand's sign: a plank with a chili in flames.
Shape Sign() {
  // The coloured plank is 0.3 larger each way and set back, so it shows as a border 0.15 wide.
  const Shape board = Box({4.2f, 1.5f, 0.2f}, 0.3f, 2).Painted(kPorcelain, kSatin) +
                      Box({4.5f, 1.8f, 0.14f}, 0.32f, 2).Painted(kAwning.Darker(0.1f), kSatin).Moved({0, 0, 0.06f});
  const Shape chili =
      Pepper({PepperKind::Chili, kRed, Detail::Prop}).Placed({0.35f, -0.05f, -0.3f}, {0, 90, 12}, 1.05f);
  Shape flames;
  for (int i = 0; i < 3; ++i) {
    const float x = -1.55f + 0.45f * static_cast<float>(i);
    const Shape tongue =
        Extrusion(RoundCorners({{0, 0.62f}, {0.22f, -0.05f}, {0, -0.38f}, {-0.22f, -0.05f}}, 0.1f), 0.05f);
    // The tongues fan out with turns of 12, 0 and -12 degrees; the middle one is yellow and 0.12
    // higher.
    flames += tongue.Painted(i == 1 ? kYellow : kOrange, kSatin)
                  .Placed({x, 0.05f + 0.12f * (i % 2), -0.13f}, {0, 0, 12 - 12.0f * i});
  }
  return board + chili + flames;
}

Shape Surfboard() {
  return Ellipsoid({0.55f, 2.4f, 0.09f}, 16).PaintedBy([](Vec3 p) {
    // The stripe is tested first, so it runs the full length, through the yellow nose as well.
    return std::abs(p.x) < 0.08f ? kPorcelain : p.y > 0.6f ? kYellow : kSkyBlue;
  });
}

Shape BeachBall() {
  return Ball(0.55f, 16).PaintedBy([](Vec3 p) {
    constexpr Color kColors[] = {kRed, kPorcelain, kYellow, kPorcelain, kSkyBlue, kPorcelain};
    const float angle = std::atan2(p.z, p.x) / kTau + 0.5f;
    // The remainder matters at the seam, where `angle` can be exactly 1: index 6 would lie past
    // the end of the colours and wraps to 0.
    return kColors[static_cast<int>(angle * 6) % 6];
  });
}

Shape Cooler() {
  return Box({1.9f, 1.2f, 1.2f}, 0.18f, 2).Moved({0, 0.6f, 0}).Painted(kSkyBlue) +
         Box({2, 0.3f, 1.3f}, 0.12f, 2).Moved({0, 1.3f, 0}).Painted(kPorcelain) +
         Capsule({-0.5f, 1.55f, 0}, {0.5f, 1.55f, 0}, 0.07f, 6).Painted(kPorcelain.Darker(0.1f));
}

Shape Shack() {
  // The panels are 1.4 high from their own y = 0, so this puts their top edge at kAwningY and lets
  // the scallops hang below 8.
  Shape things = Awning().Moved({0, kAwningY - 1.4f, kWallZ - 0.6f}) +
                 MenuBoard().Placed({-3.9f, 4.3f, kWallZ - 0.12f}, {0, 0, 3}, 0.85f) +
                 Surfboard().Placed({4.1f, 2.35f, kWallZ - 0.5f}, {-10, 0, -9}) +
                 Sign().Placed({0, 7.25f, kWallZ - 0.25f}, {0, 0, -2}, 0.85f) +
                 Barrel(kWood).Placed({-6.4f, 0, kWallZ - 1.2f}, kZero, 1.1f) +
                 Cooler().Placed({6.6f, 0, 1.8f}, {0, -20, 0}) + BeachBall().Moved({-6.2f, 0.55f, -1.9f});
  for (const float x : {-2.2f, 2.2f}) {
    things += ChiliString().Placed({x * 1.3f, kAwningY - 2.2f, kWallZ - 0.9f}, kZero, 1.15f);
  }
  return things;
}

/// Raw peppers in a crate and a bucket of charcoal, in front of the grill.
Shape Foreground() {
  // Peppers and coal draw from the same stream in turn, so changing the number of peppers also
  // moves the coal.
  RandomStream random(8);
  Shape peppers;
  for (int i = 0; i < 7; ++i) {
    const Vec3 place{random.Range(-0.75f, 0.75f), 1.1f + 0.12f * static_cast<float>(i % 2),
                     random.Range(-0.45f, 0.45f)};
    // Peppers 0, 3 and 6 are bells and the other four jalapenos; only number 3 is yellow.
    peppers += Pepper({i % 3 ? PepperKind::Jalapeno : PepperKind::Bell, i % 4 == 3 ? kYellow : kGreen, Detail::Crowd})
                   .Placed(place, {random.Range(-30.0f, 30.0f), random.Range(0.0f, 360.0f), 80}, 0.7f);
  }
  const Shape crate = Crate({2.1f, 1.2f, 1.4f}, kWood) + peppers;
  Shape coal;
  for (int i = 0; i < 9; ++i) {
    coal += Ball(0.2f, 6)
                .Painted(kIron.Lighter(0.1f), kMatte)
                .Moved({random.Range(-0.45f, 0.45f), 1.05f + random.Range(0.0f, 0.12f), random.Range(-0.45f, 0.45f)});
  }
  // The profile runs from the middle of the base up the outside, over the lip and down the inside
  // to y = 0.1, which gives the bucket a wall and a floor with thickness.
  const Shape bucket = Lathe({{0, 0, 0, kSteel},
                              {0.55f, 0, 0.05f},
                              {0.65f, 1.05f, 0.03f},
                              {0.69f, 1.1f},
                              {0.6f, 1.1f},
                              {0.52f, 0.1f},
                              {0, 0.1f}},
                             18) +
                       Torus(0.66f, 0.035f, 18, 5).Painted(kSteel.Darker(0.2f)).Moved({0, 1.12f, 0}) + coal;
  return crate.Placed({-1.45f, 0, -3.55f}, {0, 14, 0}) + bucket.Placed({1.6f, 0, -3.7f}, kZero, 0.9f);
}

Shape Deck() {
  // A board across the cut end of the planks, 0.1 proud of the floor.
  Shape deck = Box({17, 0.3f, 0.5f}, 0.1f).Painted(kWood.Darker(0.1f), kSatin).Moved({0, -0.05f, kDeckEnd});
  return deck;
}

// The coals are a node apart from the grill's body so that they can glow and bob on their own.
void AddCoals(Node& grill) {
  Node& coals = AddTrim(grill, "Coals", CachedMesh(Coals), {}, {.glow = 0.85f});
  coals.Add<Bob>({.distance = 0.02f, .period = 0.9f});
  AddSteam(grill, {.position = {-1.6f, 0.1f, 0.6f}, .euler = kPointingUp, .scale = 0.5f, .reach = 0.5f}).Options.rate =
      2;
  AddSteam(grill, {.position = {1.9f, 0.1f, -0.4f}, .euler = kPointingUp, .scale = 0.5f, .reach = 0.5f}).Options.rate =
      2;
}

}  // namespace

LightAndShadowSettings BeachLight() {
  return {
      .customSkyBox = Sky{.top = Color::Hex(0x4DB8FF), .horizon = Color::Hex(0xBFF0FF), .bottom = kSand},
      .customSun = CustomSun{.euler = {42, 90 + 28, 0}, .light = {.color = Color::Hex(0xFFF1D6), .intensity = 1.1f}},
      .customShadowDistance = 30 * kScale};
}

void AddGrillStand(Node& set) {
  // The planks are 16 deep and centred 8 before kDeckEnd, so they stop exactly there. The sand
  // lies 0.25 lower.
  AddFloor(set, {Planks(Color::Hex(0xF2B27A)), {0, 0, kDeckEnd - 8}, {18, 16}, 2.4f});
  AddFloor(set, {Meadow(kSand, kCream), {0, -0.25f, kWallZ - 1.5f}, {30, 7}, 3});
  AddWall(set, {Planks(kShack), {0, 7, kWallZ}, {30, 14}, 2.2f});
  AddModel(set, "Deck", CachedMesh(Deck));
  AddModel(set, "Shack", CachedMesh(Shack));
  AddModel(set, "Foreground", CachedMesh(Foreground));
}

Grill AddGrill(Node& set) {
  Node& grill = AddModel(set, "Grill", CachedMesh(GrillBody), {.position = {0, kGrateY, 0}});
  AddModel(grill, "Bars", CachedMesh(Bars));
  AddModel(grill, "ShelfThings", CachedMesh(ShelfThings));
  AddCoals(grill);
  const MeshPtr needle = CachedMesh([] { return Capsule(kZero, {0, 0.2f, 0}, 0.035f, 5).Painted(kRed); });
  // The offset repeats the one that GrillBody gives FrontDetails, and 0.06 more brings the needle
  // in front of the dial. The needle's mesh starts at its origin, so turning the node swings it
  // about the dial's centre.
  Grill made{.needle = AddTrim(grill, "Needle", needle, {.position = kDial + Vec3(0, kFrontY, FrontZ() - 0.06f)})};
  for (const Vec3& place : {Vec3(-1.6f, 0.5f, 0), Vec3(0, 0.6f, 0.3f), Vec3(1.6f, 0.5f, -0.2f)}) {
    made.smokes.push_back(AddGrillSmoke(grill, place));
  }
  return made;
}

}  // namespace zestivo::grill_master
