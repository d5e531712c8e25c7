#include "game/minigames/pull_the_pin_peppers/bales/levels.h"

namespace zestivo::pull_the_pin_peppers::bales {
namespace {

using namespace art;
using enum Cash;

/// The fakes rest on a ramp to the shredder: send them down it, take it away, then drop the notes.
Layout Ramp() {
  return {
      .hull = {{-2.6f, 5.4f}, {-2.6f, 13.3f}, {2.4f, 13.3f}, {2.4f, 8.3f}, {3.6f, 7.5f}, {3.6f, 5.4f}},
      .saddle = {{2, 5.4f}, {2, 6.6f}, {-1, 5.9f}, {-1, 5.4f}},
      .pins = {{{2.4f, 9.3f}, {-2.6f, 9.3f}}, {{-2.6f, 8}, {2, 7}}, {{-2.6f, 11}, {2.4f, 11.5f}}},
      .stacks = {{{-1.8f, OnPin(9.3f)}, {1.6f, OnPin(9.3f)}, {Grey, Grey, Grey, Grey}},
                 {{-1.9f, 11.75f}, {0.5f, 11.95f}, {Green, Green, Green, Green}},
                 {{-1.5f, 12.6f}, {0.9f, 12.7f}, {Green, Green, Green, Green}}},
      .banker = {.hair = Hair::Quiff, .hat = Hat::Top, .hatColor = kSlate, .moustache = true, .shirt = kSlate},
      .wall = Color::Hex(0x7FD3C4),
  };
}

/// Two safes over a chute that feeds the shredder. Nothing green may fall before the chute is gone.
Layout TwinSafes() {
  return {
      .hull = {{-3.4f, 5.4f}, {-3.4f, 8.6f}, {-1.8f, 9.6f}, {-1.8f, 13.6f}, {2.8f, 13.6f}, {2.8f, 5.4f}},
      .saddle = {{1.2f, 5.4f}, {1.2f, 6.2f}, {-1.6f, 7}, {-1.6f, 5.4f}},
      .dividers = {{{0.5f, 13.6f}, {0.5f, 10.6f}}},
      .pins = {{{-1.8f, 10.6f}, {0.5f, 10.6f}},
               {{2.8f, 9}, {-2, 7.7f}},
               {{-1.8f, 12.2f}, {0.5f, 12.2f}},
               {{2.8f, 10.6f}, {0.5f, 10.6f}},
               {{2.8f, 12.2f}, {0.5f, 12.2f}}},
      .stacks = {{{-1.2f, OnPin(10.6f)}, {-0.1f, OnPin(10.6f)}, {Grey, Grey}},
                 {{-1.2f, 12.8f}, {-0.1f, 12.8f}, {Green, Green}},
                 {{1.1f, 11.2f}, {2.2f, 11.2f}, {Green, Green}},
                 {{1.1f, OnPin(12.2f)}, {2.2f, OnPin(12.2f)}, {Grey, Grey}}},
      .suitcaseSide = Side::Right,
      .banker = {.skin = kSkinDark,
                 .hair = Hair::Curly,
                 .hairColor = kOutline,
                 .glasses = true,
                 .shirt = Color::Hex(0x3F5BA8),
                 .scarf = kYellow},
      .wall = Color::Hex(0xF2B880),
  };
}

/// A ramp carries the notes over a flue of fakes; the fakes can go first or after, the ramp only last.
Layout Flue() {
  return {
      .hull = {{-3.2f, 5.4f}, {-3.2f, 13.6f}, {3, 13.6f}, {3, 5.4f}},
      .saddle = {{1.2f, 5.4f}, {1.2f, 10}, {-0.4f, 6.6f}, {-0.4f, 5.4f}},
      .pins = {{{3, 8}, {1.2f, 8}},
               {{3, 12.4f}, {0.2f, 12.4f}},
               {{-3.2f, 10.4f}, {-0.6f, 10.4f}},
               {{3, 11}, {0.2f, 10.3f}}},
      .stacks = {{{2.1f, OnPin(8)}, {2.1f, OnPin(8) + 0.76f}, {Grey, Grey}},
                 {{0.7f, 13}, {2.5f, 13}, {Green, Green, Green}},
                 {{-2.5f, OnPin(10.4f)}, {-1.3f, OnPin(10.4f)}, {Grey, Grey}}},
      .banker = {.skin = kSkinTan,
                 .hair = Hair::Bun,
                 .hairColor = Color::Hex(0x9A4A22),
                 .glasses = true,
                 .shirt = Color::Hex(0x8E3B5B),
                 .scarf = kSkyBlue},
      .wall = Color::Hex(0xB7A6F0),
  };
}

}  // namespace

float OnPin(float pinHeight) { return pinHeight + 0.16f + 0.4f - 0.04f; }

const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts{Ramp(), TwinSafes(), Flue()};
  return layouts;
}

}  // namespace zestivo::pull_the_pin_peppers::bales
