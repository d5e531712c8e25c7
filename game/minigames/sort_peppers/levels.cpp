/*
 * Defines the sorting levels and turns their compact notation into kinds, positions and crate
 * sizes. A crate is written as a centre, a shape and a string with one letter for each place;
 * KindOfLetter reads the letters, and PlacesOf gives the positions. FootprintOf sizes the crate to
 * go round those places, so the two must agree on each shape.
 */
#include "game/minigames/sort_peppers/levels.h"

#include <stdexcept>

#include "game/art/palette.h"

namespace zestivo::sort_peppers {

int KindOfLetter(char letter) {
  switch (letter) {
    case '.':
      return 0;
    case 'R':
      return 1;
    case 'G':
      return 2;
    case 'Y':
      return 3;
    default:
      // A mistyped layout stops here with the letter named, instead of passing as an empty place.
      throw std::invalid_argument(std::string("No vegetable is written ") + letter);
  }
}

std::vector<Vec3> PlacesOf(const CrateLayout& crate) {
  std::vector<Vec3> places;
  for (int i = 0; i < kPlacesPerCrate; ++i) {
    Vec3 offset{0};
    switch (crate.shape) {
      case CrateLayout::Shape::Across:
        // Subtracting 1.5 centres four places on the crate: -1.5, -0.5, 0.5 and 1.5 pitches.
        offset.x = (i - 1.5f) * kPlacePitch;
        break;
      case CrateLayout::Shape::Deep:
        offset.z = (i - 1.5f) * kPlacePitch;
        break;
      case CrateLayout::Shape::Square:
        // The remainder picks the column and the whole-number division the row. Place 1 lies at
        // +0.5, -0.5 pitches in x and z, and place 2 at -0.5, +0.5.
        offset = {(i % 2 - 0.5f) * kPlacePitch, 0, (i / 2 - 0.5f) * kPlacePitch};
        break;
    }
    places.push_back(crate.center + offset);
  }
  return places;
}

Vec2 FootprintOf(const CrateLayout& crate) {
  constexpr float kRim = 0.3f;
  switch (crate.shape) {
    case CrateLayout::Shape::Across:
      // Four pitches long and one wide; the row is trimmed a little and the rim is added to the
      // width only.
      return {4 * kPlacePitch - 0.2f, kPlacePitch - 0.1f + kRim};
    case CrateLayout::Shape::Deep:
      return {kPlacePitch - 0.1f, 4 * kPlacePitch - 0.2f};
    case CrateLayout::Shape::Square:
      return {2 * kPlacePitch + kRim - 0.1f, 2 * kPlacePitch + kRim - 0.1f};
  }
  // Reached only by a value outside the enum.
  return {0, 0};
}

const std::vector<Layout>& Layouts() {
  using enum CrateLayout::Shape;
  // In each layout every kind present occurs exactly four times, enough to fill one crate, and
  // four places are empty to give room for moves. The first has four R, four G and four dots. New
  // layouts should keep these counts, or the peppers cannot be parted into full crates of one
  // kind.
  static const std::vector<Layout> layouts{
      // Three long crates, one behind another, and two kinds to part.
      {.crates = {{Across, {0, 0, 2.5f}, "RGR."}, {Across, {0, 0, 0.5f}, ".GRG"}, {Across, {0, 0, -1.5f}, "GR.."}},
       .gardener = {.skin = art::kSkin,
                    .hair = art::Hair::Pigtails,
                    .hairColor = Color::Hex(0xB5562B),
                    .hat = art::Hat::Straw,
                    .hatColor = art::kGreen,
                    .shirt = art::kMint,
                    .scarf = art::kYellow},
       .gardenerAt = {-1.6f, 1.5f, 6.2f}},
      // Four square crates in a square, and three kinds.
      {.crates = {{Square, {-1.7f, 0, 2.1f}, "RRG."},
                  {Square, {1.7f, 0, 2.1f}, "YYR."},
                  {Square, {-1.7f, 0, -1.3f}, "GGY."},
                  {Square, {1.7f, 0, -1.3f}, "RYG."}},
       .gardener = {.skin = art::kSkinTan,
                    .hair = art::Hair::Quiff,
                    .hairColor = Color::Hex(0x2E1D14),
                    .hat = art::Hat::Cap,
                    .hatColor = art::kOrange,
                    .moustache = true,
                    .shirt = art::kSkyBlue,
                    .scarf = art::kGreen},
       .gardenerAt = {1.7f, 1.5f, 6.2f}},
      // Four narrow crates that run down the bench, side by side.
      {.crates = {{Deep, {-2.4f, 0, 0.5f}, "YG.R"},
                  {Deep, {-0.8f, 0, 0.5f}, "RYGY"},
                  {Deep, {0.8f, 0, 0.5f}, "G.RG"},
                  {Deep, {2.4f, 0, 0.5f}, "..YR"}},
       .gardener = {.skin = Color::Hex(0x9A6440),
                    .hair = art::Hair::Bun,
                    .hairColor = Color::Hex(0x1E1410),
                    .hat = art::Hat::None,
                    .glasses = true,
                    .shirt = art::kPink,
                    .scarf = art::kMint},
       .gardenerAt = {0, 1.5f, 6.2f}},
  };
  return layouts;
}

}  // namespace zestivo::sort_peppers
