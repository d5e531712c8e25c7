/*
 * Builds the booth from primitive shapes and sets it out on the given node. Most helpers return a
 * finished Shape around a local origin, while the balloons are added as nodes, since each sways on
 * its own. AddStand places everything, taking the water's heights and depths from kLanes and the
 * board's depth from kBackdropZ. The player looks along +z, so a smaller z is nearer. The one
 * collider made here is the target for bags that miss.
 */
#include "game/minigames/pepper_shoot/stand.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/chasing_lights.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/fairground.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/pepper_shoot/layers.h"

namespace zestivo::pepper_shoot {

using namespace art;

namespace {

constexpr Color kWater = Color::Hex(0x3FB0F0);
constexpr Color kWave = Color::Hex(0x2E8FE0);
constexpr Color kTeal = Color::Hex(0x17A6A0);
constexpr float kPostX = 3.7f;
constexpr float kRoofY = 7.4f;
constexpr float kRowWidth = 14;

/// Round bumps of a cut-out wave along x, each `width` wide.
Shape Waves(Color wave, float width) {
  std::vector<Vec2> outline{{-kRowWidth / 2, -0.5f}};
  // Only whole bumps are cut: a width of 0.62 gives 22 of them, which end at x = 6.64. The point
  // added at x = 7 carries the outline on to the row's edge in a straight line.
  const int bumps = static_cast<int>(kRowWidth / width);
  constexpr int kSteps = 8;
  for (int i = 0; i < bumps; ++i) {
    for (int step = 0; step < kSteps; ++step) {
      const float t = step / static_cast<float>(kSteps);
      const float x = -kRowWidth / 2 + width * (i + t);
      // The root of the sine makes a bump steep at its ends and broad on top, 0.22 high at t =
      // 0.5. The steps stop at t = 7/8, because the next bump starts with the shared low point.
      outline.push_back({x, 0.02f + 0.2f * std::sqrt(std::sin(t * 3.14159f))});
    }
  }
  outline.push_back({kRowWidth / 2, 0.02f});
  outline.push_back({kRowWidth / 2, -0.5f});
  return Extrusion(outline, 0.14f, 0.05f).Painted(wave, kSatin);
}

// The two cut-outs stand 0.55 behind and in front of the lane's z, which leaves the space between
// them to the ducks. Their bumps differ in width and offset, so the crests don't line up. A larger
// shade gives a darker row.
Shape Row(float shade) {
  const Shape water =
      Box({kRowWidth, 0.12f, 1.5f}, 0.04f).Moved({0, -0.06f, 0.35f}).Painted(kWater.Darker(shade), kSatin);
  const Shape back = Waves(kWave.Darker(shade), 0.62f).Moved({0.2f, 0.08f, 0.55f});
  const Shape front = Waves(kWater.Lighter(0.2f - shade), 0.7f).Moved({0, -0.02f, -0.55f});
  const Shape lip = Box({kRowWidth, 0.18f, 0.3f}, 0.06f).Moved({0, -0.55f, -0.5f}).Painted(kWood, kSatin);
  return water + back + front + lip;
}

/// Red and white, like a stick of rock.
Shape Post() {
  Shape post = Rod(0.24f, kRoofY, 0.08f, 14).Painted(kPorcelain, kSatin).Moved({0, kRoofY / 2 - 1.2f, 0});
  for (int i = 0; i < 9; ++i) {
    post += Torus(0.245f, 0.1f, 14, 5).Turned({0, 0, 8}).Moved({0, i * 0.85f - 1, 0}).Painted(kRed, kSatin);
  }
  return post + Ball(0.38f, 12).Moved({0, kRoofY - 1.1f, 0}).Painted(kCoin);
}

Shape Awning() {
  const Shape beam = Box({2 * kPostX + 1.2f, 0.7f, 0.5f}, 0.12f).Painted(kTeal, kSatin);
  const Shape sign = Box({4.2f, 1.2f, 0.2f}, 0.3f, 2).Moved({0, 0.85f, -0.1f}).Painted(kYellow, kSatin);
  return beam + sign + Valance(11, 0.78f, kRed, kPorcelain).Moved({0, -0.35f, -0.3f});
}

/// Gold stars between the rows of the board.
Shape BoardStars() {
  Shape stars;
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 4; ++i) {
      // Odd rows shift by half the spacing. The 1.8 between rows is also the step between the
      // heights in kLanes, so the stars at 1.6, 3.4 and 5.2 each sit 1.05 above a water line.
      const float x = -2.7f + 1.8f * i + (row % 2) * 0.9f;
      stars += PlumpStar(kCoin).Scaled(0.22f).Turned({0, 0, 12.0f * i}).Moved({x, 1.6f + 1.8f * row, 0});
    }
  }
  return stars;
}

/// The booth's front below the lowest row, down to the ground.
Shape Skirt() {
  const float width = 2 * kPostX;
  const Shape panel = Box({width, 2.2f, 0.3f}, 0.1f).Moved({0, -1.1f, 0}).Painted(kRed, kSatin);
  const Shape trim = Box({width + 0.1f, 0.22f, 0.4f}, 0.08f).Moved({0, -0.1f, -0.02f}).Painted(kCoin, kSatin);
  Shape stars;
  for (int i = 0; i < 5; ++i) {
    stars += PlumpStar(kYellow).Scaled(0.36f).Turned({0, 0, 9.0f * i}).Moved({-2.8f + 1.4f * i, -1.1f, -0.2f});
  }
  return panel + trim + stars;
}

Shape Counter() {
  const Shape top = Box({12, 0.35f, 1.6f}, 0.12f).Moved({0, -0.18f, 0}).Painted(kWood, kSatin);
  const Shape front = Box({12, 3, 0.3f}, 0.08f).Moved({0, -1.8f, -0.65f}).Painted(kRed.Lighter(0.1f), kSatin);
  Shape stars;
  for (int i = -3; i <= 3; ++i) stars += PlumpStar(kYellow).Scaled(0.3f).Moved({i * 1.6f, -1.5f, -0.85f});
  return top + front + stars;
}

Shape Prizes() {
  Shape shelf = Box({1.6f, 0.12f, 0.6f}, 0.04f).Painted(kWood, kSatin);
  shelf += Pepper({PepperKind::Bell, kGreen, Detail::Crowd}).Scaled(0.5f).Moved({-0.45f, 0.3f, 0});
  shelf += Pepper({PepperKind::Bell, kYellow, Detail::Crowd}).Scaled(0.45f).Moved({0.45f, 0.28f, 0});
  return shelf;
}

void AddBalloons(Node& set) {
  const Color colors[] = {kRed, kYellow, kPurple, kGreen, kPink};
  for (int i = 0; i < 5; ++i) {
    // Even indices go left and odd ones right. The whole-number i / 2 raises each further pair by
    // 0.45, so the fifth balloon hangs highest, alone on the left.
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const Vec3 place{side * (kPostX + 0.1f), kRoofY - 1.5f + 0.45f * (i / 2), -0.3f};
    Node& balloon = AddTrim(set, "Balloon",
                            CachedMesh(
                                [c = colors[i]] {
                                  return Balloon({0, -1.2f, 0}, c);
                                },
                                i),
                            {.position = place + Vec3(0, 1.2f, 0), .scale = Vec3(0.7f)});
    balloon.Add<Sway>({.degrees = 6, .period = 2.2f + 0.3f * i, .phase = 0.2f * i});
  }
}

}  // namespace

void AddStand(Node& set) {
  AddFloor(set, {Meadow(kGrass.Lighter(0.15f), kGrass), {0, -1.6f, 0}, {40, 40}, 3});
  AddWall(set, {Stripes(kCream, Color::Hex(0xFF9E8F)), {0, 3.2f, kBackdropZ}, {16, 14}, 1.4f});
  AddTrim(set, "Stars", CachedMesh(BoardStars), {.position = {0, 0, kBackdropZ - 0.05f}});
  // The box is 3 deep and centred 1.5 behind the board, so its front face lies exactly at
  // kBackdropZ. It is far larger than the 16 by 14 wall, to catch wide shots as well, and its
  // layer is what makes a bag count as a miss.
  set.AddChild("Backdrop", {.position = {0, 3.2f, kBackdropZ + 1.5f}, .layer = kBackdropLayer})
      .Add<BoxCollider>({.size = {60, 40, 3}});

  for (size_t i = 0; i < kLanes.size(); ++i) {
    const float shade = 0.06f * static_cast<float>(i);
    AddModel(set, "WaveRow", CachedMesh([shade] { return Row(shade); }, static_cast<int>(i)),
             {.position = {0, kLanes[i].y, kLanes[i].z}})
        .Add<Bob>({.distance = 0.12f, .period = 2.4f, .axis = kRight, .phase = 0.5f * static_cast<float>(i % 2)});
  }

  AddModel(set, "Skirt", CachedMesh(Skirt), {.position = {0, kLanes[0].y - 0.62f, kLanes[0].z - 0.62f}});
  const MeshPtr post = CachedMesh(Post);
  for (const float side : {-1.0f, 1.0f}) AddTrim(set, "Post", post, {.position = {side * kPostX, 0, 2.2f}});
  AddTrim(set, "Awning", CachedMesh(Awning), {.position = {0, kRoofY, 2}});
  // The eleven bulbs run from x = -2 to 2 at a height of 8.82, just under the upper edge of the
  // awning's sign, which ends at 8.85. Moving the sign means moving them too.
  set.AddChild("Lights", {.position = {0, kRoofY + 0.8f, 1.7f}})
      .Add<ChasingLights>({.places =
                               [] {
                                 std::vector<Vec3> places;
                                 for (int i = 0; i < 11; ++i) places.push_back({-2.0f + 0.4f * i, 0.62f, 0});
                                 return places;
                               }(),
                           .radius = 0.13f});
  AddTrim(set, "Prizes", CachedMesh(Prizes), {.position = {-kPostX + 0.2f, kRoofY - 2.2f, 1.6f}});
  AddBalloons(set);
  AddModel(set, "Counter", CachedMesh(Counter), {.position = {0, 0.35f, -7.6f}});
}

}  // namespace zestivo::pepper_shoot
