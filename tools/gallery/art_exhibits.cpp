/*
 * Fills a stage with rows of models from the art kit, three to a row. An index gives the place: `i
 * % 3` is the column and `i / 3` the row, divided as integers before any scaling. The eaters' rows
 * go down a wall, and those of the peppers and props go back along the floor. `BuildPeppers` adds
 * no camera, unlike the other two, and also serves as the scene behind the console's logs.
 */
#include "tools/gallery/art_exhibits.h"

#include "engine/render/environment.h"
#include "game/art/characters/eater.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::gallery {

using namespace art;

void BuildEaters(Node& stage) {
  constexpr Color kGinger = Color::Hex(0xE8702A);
  // The order here is the order on the wall, by rising x and then downwards, so the three standing
  // builds share the bottom row.
  const Eater::Settings family[] = {
      {{.hat = Hat::Chef}, Mood::Idle},
      {{.hair = Hair::Quiff, .shirt = kGreen}, Mood::Eager},
      {{.skin = kSkinDark, .hair = Hair::Curly, .hairColor = kOutline, .shirt = kYellow}, Mood::Chewing},
      {{.iris = kStem, .hair = Hair::Pigtails, .hairColor = kGinger, .shirt = kPink}, Mood::Disgusted},
      {{.skin = kSkinTan, .hair = Hair::Quiff, .hat = Hat::Cowboy, .moustache = true}, Mood::Angry},
      {{.iris = kSkyBlue, .hair = Hair::Bun, .hairColor = kSteel, .glasses = true, .shirt = kPurple}, Mood::Sad},
      {{.skin = kSkinTan, .hat = Hat::Sombrero, .build = Build::Standing}, Mood::OnFire},
      {{.hair = Hair::Quiff, .hat = Hat::Cap, .build = Build::Standing, .shirt = kOrange}, Mood::Cheering},
      {{.hair = Hair::Pigtails, .hairColor = kYellow, .hat = Hat::Straw, .build = Build::Standing}, Mood::Eager},
  };
  // This is set on the active environment, not on the stage. The camera below stands 32 units in
  // front of the figures, within this distance.
  Environment::Active().shadowDistance = 60;
  AddCamera(stage, {.from = {0, 4, -32}, .at = {0, -0.5f, 0}, .fieldOfView = 36});
  AddWall(stage, {WallTiles(kMint, kMint.Darker(0.2f)), {0, 0, 2}, {40, 40}, 4});
  for (int i = 0; i < std::ssize(family); ++i) {
    // Entry 5 is in column 2 of row 1, at x 3.8 and y 6.0 - 5.8 = 0.2.
    AddEater(stage, family[i], {.position = {(i % 3 - 1) * 3.8f, 6.0f - i / 3 * 5.8f, 0}});
  }
}

void BuildPeppers(Node& stage) {
  constexpr Color kColors[] = {kRed, kYellow, kGreen, kPurple};
  AddFloor(stage, {Gingham(kPorcelain, kSkyBlue.Lighter(0.3f))});
  for (int i = 0; i < 9; ++i) {
    // The row picks the kind and the column the detail, so the nine cover every pairing of the
    // values 0 to 2. Colours run in fours: pepper 7 has kind 2, detail 1 and purple.
    const PepperLook look{static_cast<PepperKind>(i / 3), kColors[i % 4], static_cast<Detail>(i % 3)};
    AddPepper(stage, look, {.position = {(i % 3 - 1) * 1.5f, 0.55f, i / 3 * 2.3f - 1.6f}, .euler = {0, 150, 0}});
  }
  // One cut face for each colour, at x -1.35, -0.45, 0.45 and 1.35, in front of the first row at z
  // -1.6.
  for (int i = 0; i < 4; ++i) {
    AddTrim(stage, "CutFace", Sheet(Vec2(0.8f)).ToMesh(),
            {.position = {i * 0.9f - 1.35f, 0.1f, -3.3f}, .euler = {90, 0, 0}}, CutFace(kColors[i]));
  }
}

void BuildProps(Node& stage) {
  // Order matters: the first nine props land on the planks and the other nine on the meadow.
  const Shape props[] = {SauceBottle(kRed),
                         Jar(kYellow),
                         BowlOfPeppers(kOrange, {kRed, kGreen, kYellow}),
                         Plate(),
                         PottedHerb(),
                         Fork().Moved(kUp),
                         Cleaver().Scaled(0.7f),
                         Crate({1.8f, 1, 1.3f}),
                         Shelf(2).Moved(kUp),
                         ChiliString().Moved({0, 2.2f, 0}),
                         Flower(kPink),
                         Barrel(),
                         Cactus(),
                         Bush(),
                         Fence(4),
                         Tree().Scaled(0.7f),
                         WindowFrame({1.6f, 1.6f}).Moved({0, 1.4f, 0}),
                         Cloud().Scaled(0.7f).Moved({0, 2, 0})};
  AddCamera(stage, {.from = {0, 14, -12}, .at = {0, 0, 1}, .fieldOfView = 44});
  // The two floors, 40 deep and centred at z 20 and -20, meet at z 0. The rows stand at -5.5,
  // -2.9, -0.3, 2.3, 4.9 and 7.5, so the edge runs between the third and the fourth.
  AddFloor(stage, {Meadow(kGrass, kGreen), {0, 0, 20}, {40, 40}, 5});
  AddFloor(stage, {Planks(kWood.Lighter(0.4f)), {0, 0, -20}, {40, 40}, 4});
  for (int i = 0; i < std::ssize(props); ++i) {
    AddModel(stage, "Prop", props[i].ToMesh(), {.position = {(i % 3 - 1) * 2.3f, 0, i / 3 * 2.6f - 5.5f}});
  }
  // Hung at z 9, behind the last row.
  AddModel(stage, "Bunting", Bunting({-4, 4, 9}, {4, 4, 9}, 9).ToMesh());
}

}  // namespace zestivo::gallery
