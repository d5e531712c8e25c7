/*
 * Holds the fixed table of eaters that can be won and hands it out as a view.
 */
#include "game/minigames/eating_contest/contestants.h"

namespace zestivo::eating_contest {

std::span<const ContestantItem> ContestantItems() {
  using art::Hair;
  using art::Hat;
  // Static, so the returned span stays valid after the call. The index of an entry is its
  // identity, so new eaters belong at the end: one put in earlier would shift those after it.
  // Fields left out keep their defaults.
  static const ContestantItem items[] = {
      {"Farm Champ",
       {.eater =
            {.hair = Hair::Quiff, .hat = Hat::Straw, .hatColor = art::kRed, .shirt = art::kShirt, .scarf = art::kRed}}},
      {"Rodeo Rex",
       {.eater = {.skin = art::kSkinTan,
                  .hat = Hat::Cowboy,
                  .hatColor = art::kYellow,
                  .moustache = true,
                  .shirt = Color::Hex(0xE0454F),
                  .scarf = art::kYellow}}},
      {"Party Pam",
       {.eater = {.skin = art::kSkinDark,
                  .hair = Hair::Pigtails,
                  .hairColor = Color::Hex(0x2A1A12),
                  .hat = Hat::Party,
                  .hatColor = art::kPurple,
                  .glasses = true,
                  .shirt = art::kGoGreen,
                  .scarf = art::kPink}}},
  };
  return items;
}

}  // namespace zestivo::eating_contest
