#include "game/minigames/sun_bed_sorting/levels.h"

#include "game/art/palette.h"

namespace zestivo::sun_bed_sorting {

std::vector<Bed> BedsOf(Arrangement arrangement) {
  std::vector<Bed> beds;
  for (int group = 0; group < kPlaces / kPlacesPerGroup; ++group) {
    for (int i = 0; i < kPlacesPerGroup; ++i) {
      if (arrangement == Arrangement::Rows) {
        // Rows of three beds, each bed's head towards the sea.
        beds.push_back({{(i - 1) * 1.55f, 0, 4.4f - group * 2.25f}});
      } else if (arrangement == Arrangement::Columns) {
        // Columns of three beds, one behind another.
        beds.push_back({{(group - 1.5f) * 1.6f, 0, 3.8f - i * 2.3f}});
      } else {
        // Blocks of three beds, one above another on the screen, two blocks across and two deep.
        const float x = group % 2 ? 1.3f : -1.3f;
        const float z = (group < 2 ? 3.3f : -1.3f) - (i - 1) * 1.42f;
        beds.push_back({{x, 0, z}, true});
      }
    }
  }
  return beds;
}

const std::vector<BeachLayout>& BeachLayouts() {
  using enum ObjectToSortType;
  static const std::vector<BeachLayout> layouts{
      // Two colours, six peppers, in rows.
      {.level = {{Red, Blue, Empty, Blue, Red, Empty, Red, Empty, Blue, Empty, Empty, Empty}},
       .arrangement = Arrangement::Rows,
       .bather = {.skin = art::kSkin,
                  .hair = art::Hair::Curly,
                  .hairColor = Color::Hex(0xE8B64A),
                  .hat = art::Hat::Straw,
                  .hatColor = art::kPink,
                  .glasses = true,
                  .shirt = art::kYellow,
                  .scarf = art::kSkyBlue},
       .batherAt = {-1.6f, 1.2f, 8.2f}},
      // Three colours, nine peppers, in columns.
      {.level = {{Green, Red, Blue, Empty, Blue, Green, Red, Empty, Red, Blue, Green, Empty}},
       .arrangement = Arrangement::Columns,
       .bather = {.skin = art::kSkinDark,
                  .hair = art::Hair::Quiff,
                  .hairColor = Color::Hex(0x1E1410),
                  .hat = art::Hat::Cap,
                  .hatColor = art::kRed,
                  .moustache = true,
                  .shirt = art::kMint,
                  .scarf = art::kOrange},
       .batherAt = {1.6f, 1.2f, 8.2f}},
      // Three colours, nine peppers, in blocks.
      {.level = {{Blue, Empty, Green, Red, Green, Blue, Empty, Red, Empty, Green, Blue, Red}},
       .arrangement = Arrangement::Blocks,
       .bather = {.skin = art::kSkinTan,
                  .hair = art::Hair::Pigtails,
                  .hairColor = Color::Hex(0x5A2E1A),
                  .hat = art::Hat::Sombrero,
                  .hatColor = art::kGreen,
                  .shirt = art::kPink,
                  .scarf = art::kYellow},
       .batherAt = {0, 1.2f, 8.4f}},
  };
  return layouts;
}

}  // namespace zestivo::sun_bed_sorting
