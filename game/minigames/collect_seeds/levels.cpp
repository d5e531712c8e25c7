#include "game/minigames/collect_seeds/levels.h"

namespace zestivo::collect_seeds {

using namespace art;

std::span<const Layout> Layouts() {
  static const Layout layouts[] = {
      // A red bell opened round its belly, with the seeds clustered on the core and a few strays on the ribs.
      {.type = PepperType::Belly,
       .pepper = {PepperKind::Bell, kRed, Detail::Hero},
       .seeds = {{0, 0.3f},
                 {-0.6f, 0.75f},
                 {0.62f, 0.7f},
                 {-0.85f, 0},
                 {0.9f, -0.05f},
                 {-0.45f, -0.7f},
                 {0.5f, -0.75f},
                 {0.05f, 1.05f},
                 {-0.1f, -0.3f},
                 {-1.15f, 0.5f},
                 {1.2f, 0.45f},
                 {1.0f, -0.8f},
                 {-1.0f, -0.85f},
                 {0.15f, -1.1f}},
       .knifeMin = {-1.2f, -1.0f},
       .knifeMax = {1.2f, 1.0f},
       .turn = {8, -58, 0},
       .gardener = {.skin = kSkinTan,
                    .hair = Hair::Curly,
                    .hairColor = Color::Hex(0x8A5A2E),
                    .hat = Hat::Straw,
                    .hatColor = kGreen,
                    .shirt = Color::Hex(0x4FA36B),
                    .scarf = kYellow}},
  };
  return layouts;
}

}  // namespace zestivo::collect_seeds
