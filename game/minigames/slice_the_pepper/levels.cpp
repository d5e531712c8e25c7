/*
 * Holds the table of belt speeds, servings, decor and diners from which the levels are built.
 * Servings are listed from the smallest z up, which is the order in which they reach the eater,
 * since vegetables move towards -z. Values left out fall back to the defaults in the structs.
 */
#include "game/minigames/slice_the_pepper/levels.h"

namespace zestivo::slice_the_pepper {

using namespace art;
using enum VegetableType;

std::span<const Layout> Layouts() {
  // Built on the first call and kept until the program ends, so the level builders in template.cpp
  // can hold references to its entries. A serving reads type, colour, x, z, yaw: {BellPepper,
  // kYellow, 0, 9.5f} lies on the centre line with yaw 0.
  static const Layout layouts[] = {
      // A slow belt and long targets, evenly spaced.
      {.beltSpeed = 0.85f,
       .servings = {{ChilliPepper, kRed, 0, 7.5f, -56},
                    {BellPepper, kYellow, 0, 9.5f},
                    {NormalPepper, kGreen, 0, 11.7f, -42}},
       .decor = {.wall = kMint, .lightTile = kCream, .darkTile = kSand},
       .diner = {.hat = Hat::Chef}},
      // Two short targets in a row, then a straggler.
      {.beltSpeed = 1.2f,
       .servings = {{BellPepper, kPurple, -0.35f, 7.4f},
                    {BellPepper, kRed, 0.35f, 9.2f, 30},
                    {ChilliPepper, kYellow, 0, 13.2f, 24}},
       .decor = {.wall = Color::Hex(0xFFB3C1), .lightTile = Color::Hex(0xFFF3DC), .darkTile = Color::Hex(0xC5EBD3)},
       .diner = {.iris = kStem,
                 .hair = Hair::Bun,
                 .hairColor = kPorcelain,
                 .glasses = true,
                 .shirt = kPurple,
                 .scarf = kYellow}},
      // A fast belt, with the long peppers lying across it.
      {.beltSpeed = 1.55f,
       .servings = {{NormalPepper, kOrange, 0.1f, 8, -58},
                    {ChilliPepper, kGreen, 0, 12, 55},
                    {ChilliPepper, kRed, 0, 14.6f, -50}},
       .decor = {.wall = Color::Hex(0x8FCBFF), .lightTile = Color::Hex(0xFFF0C9), .darkTile = Color::Hex(0xFFD0A8)},
       .diner = {.skin = kSkinTan, .hair = Hair::Quiff, .hat = Hat::Cowboy, .moustache = true, .shirt = kStem}},
  };
  return layouts;
}

}  // namespace zestivo::slice_the_pepper
