/*
 * Holds the stall layouts and turns a rope's letters and sag into slot positions. The number of
 * letters sets the number of slots, so the two can't drift apart.
 */
#include "game/minigames/swap_peppers/levels.h"

#include <stdexcept>

#include "game/art/palette.h"

namespace zestivo::swap_peppers {

Colors ColorOfLetter(char letter) {
  switch (letter) {
    case 'G':
      return Colors::Green;
    case 'R':
      return Colors::Red;
    case 'Y':
      return Colors::Yellow;
    default:
      throw std::invalid_argument(std::string("No pepper colour is written ") + letter);
  }
}

std::vector<Vec3> SlotsOf(const RopeLayout& rope) {
  std::vector<Vec3> slots;
  const int count = static_cast<int>(rope.peppers.size());
  for (int i = 0; i < count; ++i) {
    // The middle of the i-th of count equal parts: three slots from -3 to 3 get t = 1/6, 1/2 and
    // 5/6, hence x = -2, 0 and 2.
    const float t = (i + 0.5f) / count;
    // Goes from -1 to 1 along the rope, which makes the drop a parabola. With four slots and a sag
    // of 0.25, the outer ones (0.75 from the middle) hang about 0.11 lower and the inner ones
    // (0.25) about 0.23.
    const float across = 2 * t - 1;
    slots.push_back({Lerp(rope.fromX, rope.toX, t), kSlotHeight - rope.sag * (1 - across * across), rope.z});
  }
  return slots;
}

const std::vector<Layout>& Layouts() {
  // Built once and kept, so a layout's address stays valid; AddStall passes it to CachedMesh. In
  // both layouts each colour has as many peppers as slots on its rope, without which the level
  // couldn't be solved.
  static const std::vector<Layout> layouts{
      // Three straight ropes of three: every pepper that is out of place has a partner to trade with.
      {.ropes = {{Colors::Green, 2.6f, -3.0f, 3.0f, "RYG"},
                 {Colors::Red, 0.2f, -3.0f, 3.0f, "YRG"},
                 {Colors::Yellow, -2.2f, -3.0f, 3.0f, "GYR"}},
       .stallholder = {.skin = art::kSkinTan,
                       .hair = art::Hair::Curly,
                       .hat = art::Hat::Straw,
                       .hatColor = art::kRed,
                       .moustache = true,
                       .shirt = art::kMint,
                       .scarf = art::kYellow},
       .awning = art::kRed},
      // Three sagging garlands of four, the middle one lower, with rings of three to untangle.
      {.ropes = {{Colors::Yellow, 2.8f, -3.1f, 3.1f, "RGYG", 0.25f},
                 {Colors::Green, 0.3f, -3.1f, 3.1f, "YRRG", 0.45f},
                 {Colors::Red, -2.2f, -3.1f, 3.1f, "GYRY", 0.25f}},
       .stallholder = {.skin = art::kSkin,
                       .hair = art::Hair::Bun,
                       .hairColor = Color::Hex(0x3B2418),
                       .hat = art::Hat::None,
                       .glasses = true,
                       .shirt = art::kPink,
                       .scarf = art::kGreen},
       .awning = art::kSkyBlue},
  };
  return layouts;
}

}  // namespace zestivo::swap_peppers
