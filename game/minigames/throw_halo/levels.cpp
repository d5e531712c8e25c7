/*
 * Holds the fixed settings of the three levels: who eats, on what ride, and where it stops. The
 * first stop is the eater's starting place, and the five stops of each layout serve one pepper
 * each.
 */
#include "game/minigames/throw_halo/levels.h"

namespace zestivo::throw_halo {

using namespace art;

const std::vector<Layout>& Layouts() {
  // Built on the first call and kept until the program ends, so references to a layout stay valid.
  // Fields left out take the defaults of Layout: the plaza's cart does not rock, and just the
  // mission has a piñata.
  static const std::vector<Layout> layouts{
      {.place = Place::Plaza,
       .eater = {.skin = kSkin,
                 .hat = Hat::Sombrero,
                 .hatColor = kRed,
                 .moustache = true,
                 .shirt = kShirt,
                 .scarf = kYellow},
       .ride = Ride::Cart,
       .stops = {{0.8f, 9}, {-1.6f, 10}, {1.8f, 11.4f}, {0, 9}, {-1.3f, 10.6f}}},
      {.place = Place::Ranch,
       .eater =
           {.skin = kSkinTan, .iris = Color::Hex(0x2F8FD8), .hat = Hat::Cowboy, .hatColor = kYellow, .shirt = kSkyBlue},
       .ride = Ride::Barrel,
       .rocking = 10,
       .stops = {{-1.4f, 10}, {1.9f, 13}, {-0.9f, 7.8f}, {0.6f, 10.5f}, {-1.9f, 12.6f}}},
      {.place = Place::Mission,
       .eater = {.skin = kSkinDark,
                 .hair = Hair::Pigtails,
                 .hat = Hat::Sombrero,
                 .hatColor = kPurple,
                 .build = Build::Standing,
                 .shirt = Color::Hex(0x19C3B4),
                 .scarf = kYellow},
       .ride = Ride::Feet,
       .rocking = 3,
       .stops = {{1.5f, 10.2f}, {-1.9f, 11.2f}, {0.5f, 12.4f}, {-0.7f, 9.8f}, {1.9f, 11.4f}},
       .hasPinata = true},
  };
  return layouts;
}

}  // namespace zestivo::throw_halo
