/*
 * Furnishes the farmhouse kitchen and seats the cook in it. The helpers model groups of things
 * around local origins, and AddFarmhouse merges the still ones into one mesh and gives the swaying
 * ones nodes of their own. Heights on the table are measured from kTableTop and depths on the wall
 * from kWallZ, with negative z towards the viewer. AddCook stands apart, so that its caller gets
 * the character back.
 */
#include "game/minigames/pepper_shredder/farmhouse.h"

#include "game/art/effects/idle_motions.h"
#include "game/art/model.h"
#include "game/art/props/kitchenware.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/pepper_shredder/models.h"

namespace zestivo::pepper_shredder {
namespace {

using namespace art;

constexpr Color kPlaster = Color::Hex(0xFFE08A);
constexpr Color kBeam = Color::Hex(0x8A4B2A);
constexpr Color kOak = Color::Hex(0xE7A45E);
constexpr Color kCopper = Color::Hex(0xE3763A);
constexpr Color kLinen = Color::Hex(0xFFF1DA);

TexturePtr Plaster() {
  return Cached([] {
    return PaintTexture(128, [](Vec2 uv) {
      // The two weights add up to 1, with the coarse pattern leading and the fine one breaking it
      // up. A mottle of 1 lightens the plaster by 0.18 and darkens nothing, while 0 only darkens
      // it by 0.05.
      const float mottle = Noise(uv, {6, 6}) * 0.6f + Noise(uv, {17, 17}) * 0.4f;
      return kPlaster.Lighter(0.18f * mottle).Darker(0.05f * (1 - mottle));
    });
  });
}

Shape Beams() {
  const Shape across = Box({18, 0.55f, 0.5f}, 0.06f).Moved({0, 9.6f, -0.2f});
  const Shape post = Box({0.55f, 12, 0.5f}, 0.06f).Moved({0, 4.5f, -0.2f});
  // Six pegs 3 apart span 15, so a shift of -7.5 centres them on the beam. At z = -0.47 they stick
  // out of its front face, which lies at -0.45.
  const Shape pegs = Ball(0.06f, 6).Moved({0, 9.6f, -0.47f}).Repeated(6, {3, 0, 0}).Moved({-7.5f, 0, 0});
  return across.Painted(kBeam, kSatin) + (post.Moved({-4.6f, 0, 0}) + post.Moved({4.6f, 0, 0})).Painted(kBeam, kSatin) +
         pegs.Painted(kBeam.Darker(0.3f), kSatin);
}

Shape Window() {
  const Shape frame = WindowFrame({2.6f, 2.2f}, kPorcelain);
  // Green hills under the sky.
  const Shape hills = Ellipsoid({1.6f, 0.55f, 0.02f}, 16).Moved({-0.5f, -1.1f, 0.04f}).Painted(kGrass, 0) +
                      Ellipsoid({1.3f, 0.45f, 0.02f}, 16).Moved({0.8f, -1.1f, 0.03f}).Painted(kGrass.Darker(0.1f), 0);
  const Shape sill = Box({3.2f, 0.2f, 0.55f}, 0.06f).Painted(kPorcelain, kSatin).Moved({0, -1.22f, -0.2f});
  const Shape curtain = Box({0.7f, 2.6f, 0.08f}, 0.04f, 2).Painted(Color::Hex(0xFF7A6E), kMatte);
  // The pot's -1.12 is the top of the sill, whose centre is at -1.22 and whose height is 0.2.
  return frame + hills + sill + curtain.Moved({-1.75f, 0.1f, -0.2f}) + curtain.Moved({1.75f, 0.1f, -0.2f}) +
         PottedHerb(kOrange).Placed({0.9f, -1.12f, -0.2f}, kZero, 0.6f);
}

Shape Shelves() {
  const Shape left = Shelf(2.4f, kBeam.Lighter(0.2f)) + Jar(kRed, kYellow).Moved({-0.6f, 0, -0.38f}) +
                     Jar(kYellow, kGreen).Placed({0.05f, 0, -0.38f}, kZero, 1.15f) +
                     Jar(kGreen, kRed).Placed({0.7f, 0, -0.38f}, kZero, 0.9f);
  const Shape right = Shelf(2.4f, kBeam.Lighter(0.2f)) + SauceBottle(kRed).Moved({-0.7f, 0, -0.38f}) +
                      BowlOfPeppers(kSkyBlue, {kRed, kYellow, kGreen}).Placed({0.35f, 0, -0.38f}, kZero, 0.5f);
  return left.Moved({-3.4f, 5.3f, 0}) + right.Moved({3.4f, 4.6f, 0});
}

/// A copper pan that hangs by its handle from a peg.
Shape HangingPan() {
  const Shape pan = Lathe({{0, 0}, {0.62f, 0, 0.08f}, {0.7f, 0.28f}, {0.64f, 0.28f}, {0.56f, 0.05f}, {0, 0.05f}}, 20);
  const Shape handle = Capsule({0, 0.14f, 0.7f}, {0, 0.14f, 1.6f}, 0.07f, 8);
  // The pan is modelled lying down, with its handle running out to z = 1.6. The turn points the
  // handle upwards, and the shift by -1.6 brings its end to the origin. A sway about the origin
  // therefore swings the pan from its peg, so a longer handle needs a larger shift.
  return (pan.Painted(kCopper, kGlossy) + handle.Painted(kBeam, kSatin)).Turned({-90, 0, 0}).Moved({0, -1.6f, 0});
}

/// A round bread board and a braid of garlic, hung from pegs beside the cook.
Shape HangingBoards() {
  const Shape board = Lathe({{0, 0}, {0.95f, 0, 0.06f}, {0.95f, 0.14f, 0.06f}, {0, 0.14f}}, 28).Turned({90, 0, 0});
  const Shape hole = Torus(0.12f, 0.035f, 12, 6).Turned({90, 0, 0}).Moved({0, 0.72f, -0.15f});
  const Shape peg = Rod(0.05f, 0.3f).Turned({90, 0, 0}).Moved({0, 0.72f, -0.1f});
  Shape garlic;
  for (int i = 0; i < 5; ++i) {
    // Bulbs alternate left and right of the cord, and the fifth, at -1.28, ends level with it.
    const float side = i % 2 ? 0.12f : -0.12f;
    garlic += Ellipsoid({0.2f, 0.17f, 0.18f}, 10).Moved({side, -0.32f * i, -0.12f});
  }
  const Shape braid = Capsule({0, 0.2f, -0.1f}, {0, -1.3f, -0.1f}, 0.04f, 6).Painted(kSand, kMatte) +
                      garlic.Painted(kPorcelain, kSatin);
  return (board.Painted(kBeam.Lighter(0.3f), kSatin) + hole.Painted(kBeam, kSatin) + peg.Painted(kBeam, kSatin))
             .Moved({3.0f, 3.3f, 0}) +
         braid.Moved({-3.05f, 3.7f, 0});
}

Shape Table() {
  const Shape edge =
      Box({15, 0.5f, 0.3f}, 0.1f, 2).Moved({0, kTableTop - 0.25f, -3.3f}).Painted(kOak.Darker(0.1f), kSatin);
  const Shape runner = Box({2.8f, 0.02f, 10}, 0.01f).Moved({0, kTableTop + 0.01f, 1.5f}).Painted(kLinen, kMatte);
  // The stripes are a hair thicker and higher than the runner: their top is at 0.0225, the
  // runner's at 0.02. At equal heights the two colours would flicker.
  const Shape stripes =
      Box({0.12f, 0.021f, 10}, 0.005f).Moved({-1.15f, kTableTop + 0.012f, 1.5f}).Paired().Painted(kRed, kMatte);
  const Shape basket = Crate({1.6f, 0.7f, 1.2f}, kOak.Darker(0.05f)) +
                       Pepper({PepperKind::Bell, kYellow}).Placed({-0.35f, 0.65f, 0}, kZero, 0.8f) +
                       Pepper({PepperKind::Bell, kGreen}).Placed({0.35f, 0.6f, 0.1f}, {0, 40, 0}, 0.75f) +
                       Pepper({PepperKind::Chili, kRed}).Placed({0, 0.8f, -0.3f}, {0, 70, 0}, 0.8f);
  return edge + runner + stripes + basket.Placed({-3.6f, kTableTop, 2.2f}, {0, 12, 0}, 1) +
         SauceBottle(kOrange).Placed({3.3f, kTableTop, 2.4f}, kZero, 1.1f) +
         Jar(kRed, kPorcelain).Placed({3.9f, kTableTop, 1.3f}, kZero, 1.1f);
}

}  // namespace

void AddFarmhouse(Node& stage) {
  AddWall(stage, {Plaster(), {0, 6, kWallZ}, {18, 16}, 5});
  // This floor is the table's planked top, not the ground. It is 14 deep and centred 7 in front of
  // the wall, so its back edge meets the wall exactly.
  AddFloor(stage, {Planks(kOak), {0, kTableTop, kWallZ - 7}, {18, 14}, 2.6f});
  Node& wall = stage.AddChild("WallThings", {.position = {0, 0, kWallZ}});
  AddModel(wall, "Furniture", CachedMesh([] {
             return Beams() + Window().Moved({0, 7.2f, 0}) + Shelves() + HangingBoards();
           }));
  // The pan and the chili string stay out of the merged mesh because each has a Sway of its own.
  AddModel(wall, "Pan", CachedMesh(HangingPan), {.position = {-3.0f, 8.6f, -0.4f}}).Add<Sway>();
  AddModel(wall, "ChiliString", CachedMesh(ChiliString), {.position = {3.4f, 8.8f, -0.5f}}).Add<Sway>();
  AddModel(stage, "Table", CachedMesh(Table));
}

Eater& AddCook(Node& stage) {
  const EaterLook look{.skin = kSkinTan,
                       .hair = Hair::Curly,
                       .hairColor = Color::Hex(0x6B3A1E),
                       .hat = Hat::Straw,
                       .hatColor = kRed,
                       .moustache = true,
                       .shirt = Color::Hex(0x3FA0A0).Darker(0.1f),
                       .scarf = kRed};
  Eater& cook = AddEater(stage, {.look = look, .mood = Mood::Eager, .chinUp = 8},
                         {.position = {0, 4.5f, 3.9f}, .scale = Vec3(1.05f)});
  // The bowl is shrunk within its mesh, not by its node, so the heap added below it keeps its own
  // scale of 0.36. Both follow the left hand.
  Node& bowl = AddModel(cook.Hand(Side::Left), "Bowl", CachedMesh([] { return Bowl(kSkyBlue).Scaled(0.42f); }),
                        {.position = {0, 0.2f, 0}});
  // The heap starts inactive and carries the name in kServing, by which other code can find it and
  // show it.
  AddModel(bowl, std::string(kServing), CachedMesh([] { return ShredHeap(kRed); }),
           {.position = {0, 0.22f, 0}, .scale = Vec3(0.36f), .active = false});
  AddModel(cook.Hand(Side::Right), "Fork", CachedMesh(Fork));
  return cook;
}

}  // namespace zestivo::pepper_shredder
