/*
 * Holds the fixed table of layouts and hands it out as a read-only view. Each layout joins a row
 * of foods with the colours of the bar and the looks of a customer. The list of numbers inside
 * each food falls step by step to 0; taken as what remains after a cut, that 0 is the only entry
 * below the 1.1 at which BlendObject reports a food finished.
 */
#include "game/minigames/blend_game/levels.h"

namespace zestivo::blend_game {

using namespace art;
using enum PepperKind;

// Named fields have to keep the order in which their structs declare them, and one that is left
// out takes its default, as `mirrored` does in the first layout.
std::span<const Layout> Layouts() {
  static const Layout layouts[] = {
      // Three foods of three shapes, in big even pieces, for a sunny red smoothie.
      {.foods = {{Bell, kRed, 1.55f, 20, {70, 40, 0}, 0.3f},
                 {Chili, kYellow, 1.05f, 0, {75, 50, 25, 0}, 0.6f},
                 {Jalapeno, kGreen, 1.2f, 35, {66, 33, 0}, 0.85f}},
       .decor = {.wall = Color::Hex(0xFFE9C2),
                 .wallStripe = Color::Hex(0xFFD6A0),
                 .tile = Color::Hex(0x8FD8F0),
                 .counter = kPorcelain,
                 .counterDot = Color::Hex(0xFFB3A0),
                 .blender = kOrange,
                 .accent = kPink},
       .customer = {.hair = Hair::Pigtails,
                    .hairColor = Color::Hex(0xC8552A),
                    .hat = Hat::Cap,
                    .hatColor = kPink,
                    .shirt = kMint}},
      // Four foods, the long ones in more pieces, for a purple one.
      {.foods = {{Chili, kPurple, 1.1f, 50, {80, 60, 40, 20, 0}, 0.22f},
                 {Bell, kYellow, 1.45f, -25, {60, 0}, 0.45f},
                 {Jalapeno, kRed, 1.25f, -40, {75, 50, 25, 0}, 0.68f},
                 {Bell, kPurple, 1.5f, 60, {66, 33, 0}, 0.9f}},
       .decor = {.wall = Color::Hex(0xE4F5D8),
                 .wallStripe = Color::Hex(0xCBEBB8),
                 .tile = Color::Hex(0xFFA8C5),
                 .counter = Color::Hex(0xFFF3DC),
                 .counterDot = Color::Hex(0x9BD9C8),
                 .blender = kSkyBlue,
                 .accent = kYellow,
                 .mirrored = true},
       .customer = {.skin = kSkinDark,
                    .iris = Color::Hex(0x3A2414),
                    .hair = Hair::Curly,
                    .hairColor = Color::Hex(0x2A1A14),
                    .hat = Hat::Straw,
                    .hatColor = kPink,
                    .glasses = true,
                    .shirt = kOrange}},
  };
  // The table is static, so the view stays valid after the return.
  return layouts;
}

}  // namespace zestivo::blend_game
