#include "game/minigames/peppermeter/levels.h"

#include "game/art/palette.h"

namespace zestivo::peppermeter {
namespace {

using namespace art;
using enum ConsumableType;

}  // namespace

std::span<const Layout> Layouts() {
  static const Layout layouts[] = {
      // A tasting flight: a board of peppers across the counter, mild at the front and hot at the back, and a dish of
      // something nobody ordered at either end.
      {.eater = {.skin = kSkin,
                 .hair = Hair::Quiff,
                 .hat = Hat::Cap,
                 .hatColor = kRed,
                 .moustache = true,
                 .shirt = Color::Hex(0x4F8FE0),
                 .scarf = kYellow},
       .counter = kCream,
       .counterDot = kMint,
       .wall = kMint,
       .trim = kRed,
       .hotPepperFillRate = 0.2f,
       .pepperFillRate = 0.12f,
       .poopDecreaseRate = 0.2f,
       .crockery = {{Dish::Board, {-0.2f, 0.2f}, 0, 1},
                    {Dish::Board, {-0.2f, -2.6f}, 0, 1.05f},
                    {Dish::Plate, {-2.6f, -5.1f}, 0, 0.9f},
                    {Dish::Plate, {1.9f, -5.3f}, 0, 0.9f}},
       .servings = {{HotPepper, {-1.9f, 0.2f}, 20},
                    {HotPepper, {-0.2f, 0.2f}, -15},
                    {HotPepper, {1.5f, 0.2f}, 30},
                    {NormalPepper, {-2.3f, -2.6f}, 10},
                    {NormalPepper, {-0.9f, -2.6f}, -25},
                    {NormalPepper, {0.5f, -2.6f}, 35},
                    {NormalPepper, {1.9f, -2.6f}, -5},
                    {Poop, {-2.6f, -5.1f}},
                    {Poop, {1.9f, -5.3f}, 40}}},
      // A challenge platter: the hot ones wait in a ring round a basket of mild ones, and the poop sits on a tray in
      // the middle of the way to the mouth.
      {.eater = {.skin = kSkinTan,
                 .hair = Hair::Curly,
                 .hairColor = Color::Hex(0x3A2416),
                 .hat = Hat::Cowboy,
                 .hatColor = kRed,
                 .shirt = Color::Hex(0xE0604F),
                 .scarf = kSkyBlue},
       .counter = Color::Hex(0xFFD6D0),
       .counterDot = kPorcelain,
       .wall = kCream,
       .trim = Color::Hex(0x2E9C8C),
       .hotPepperFillRate = 0.22f,
       .pepperFillRate = 0.12f,
       .poopDecreaseRate = 0.25f,
       .crockery = {{Dish::Tray, {-0.3f, -0.2f}, 0, 1},
                    {Dish::Basket, {-0.5f, -3.6f}, 0, 1},
                    {Dish::Plate, {-2.5f, -1.2f}, 0, 0.8f},
                    {Dish::Plate, {1.8f, -1.3f}, 0, 0.8f}},
       .servings = {{Poop, {-0.9f, -0.2f}, 0},
                    {Poop, {0.4f, -0.1f}, 70},
                    {HotPepper, {-2.5f, -1.2f}, 45},
                    {HotPepper, {1.8f, -1.3f}, -40},
                    {HotPepper, {-2.6f, -5.6f}, 60},
                    {HotPepper, {1.6f, -5.7f}, -70},
                    {NormalPepper, {-1.3f, -3.2f}, 20},
                    {NormalPepper, {0.2f, -3.1f}, -30},
                    {NormalPepper, {-1.1f, -4.2f}, 80},
                    {NormalPepper, {0.4f, -4.1f}, -60},
                    {NormalPepper, {-0.4f, -3.6f}, 5},
                    {Poop, {2.0f, -3.6f}, 20}}},
  };
  return layouts;
}

}  // namespace zestivo::peppermeter
