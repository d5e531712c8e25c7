/*
 * Holds the puzzles as plain data: the outline, pins, rows of things and looks of each hopper. A
 * puzzle works through slopes alone, since a ramp or the saddle decides which spout a falling
 * thing rolls to. Moving a point can therefore change the solution, and the order of `pins` has to
 * be checked again. The fields are named in the order in which Layout declares them, as the
 * language demands.
 */
#include "game/minigames/pull_the_pin_peppers/levels.h"

namespace zestivo::pull_the_pin_peppers {
namespace {

using namespace art;
using enum Thing;

/// The junk lies under the peppers, and a ramp leads to the bin: dump the junk, take the ramp away, then pour.
Layout Goblet() {
  // The second pin is the ramp. It falls from 8.05 at the left wall to 7.03 at x = 2, level with
  // the saddle's top, so things roll over into the right spout, the bin's. Without it they land on
  // the saddle, which falls the other way, from 7 at x = 2 to 5.9 at x = -0.6, and reach the kid
  // on the left. The first pin holds the junk at y = 9.2 and the third the peppers at 10.5, so the
  // order is junk, ramp, peppers.
  return {
      .hull = {{-2.2f, 5.4f},
               {-2.2f, 7.2f},
               {-1.7f, 7.9f},
               {-1.7f, 10.8f},
               {-3.2f, 11.9f},
               {-3.2f, 13.3f},
               {3.2f, 13.3f},
               {3.2f, 11.9f},
               {1.7f, 10.8f},
               {1.7f, 8.7f},
               {3.6f, 7.6f},
               {3.6f, 5.4f}},
      .saddle = {{2, 5.4f}, {2, 7}, {-0.6f, 5.9f}, {-0.6f, 5.4f}},
      .pins = {{{1.7f, 9.2f}, {-2.2f, 9.2f}}, {{-1.7f, 8.05f}, {2, 7.03f}}, {{-1.7f, 10.5f}, {2.2f, 10.5f}}},
      .rows = {{{-1.05f, 9.77f}, {1.05f, 9.77f}, {Stone, Boot, Can}},
               {{-0.95f, 11.17f}, {0.95f, 11.17f}, {RedBell, YellowBell, RedBell}},
               {{-1.8f, 11.95f}, {1.8f, 11.95f}, {GreenBell, RedChili, PurpleBell, GreenChili, YellowBell}},
               {{-1.35f, 12.7f}, {1.35f, 12.7f}, {YellowBell, RedBell, YellowBell, RedChili}}},
      .kid = {.hair = Hair::Pigtails,
              .hairColor = Color::Hex(0xE8702A),
              .hat = Hat::Straw,
              .shirt = Color::Hex(0x3F8CE8)},
      .barn = Color::Hex(0xF9948A),
      .glints = {{2.2f, 12.5f}, {-1.2f, 6.9f}, {2.7f, 7.1f}},
      .gears = {{2.9f, 11.2f, 0.85f}, {-2.5f, 6.3f, 0.8f}},
  };
}

/// Two silos, stacked the opposite way round. Nothing needs the junk on top of the right one.
Layout TwinSilos() {
  // The kid is on the right here, so the slopes are reversed: the second pin falls to the left,
  // from 8.15 to 6.93, into the bin, and the saddle under it falls to the right, from 6.9 to 5.9.
  // The divider at x = 0 ends at y = 10.1, where both lower pins have their tips, so the silos
  // share only the space below. The first pin drops the left silo's junk and the second opens the
  // way to the kid. The third and fourth then release peppers, while the fifth, the decoy, holds
  // back the junk on the right.
  return {
      .hull = {{-3.6f, 5.4f},
               {-3.6f, 7.6f},
               {-1.9f, 8.7f},
               {-2.9f, 9.6f},
               {-2.9f, 13},
               {-1.45f, 13.45f},
               {0, 13},
               {1.45f, 13.45f},
               {2.9f, 13},
               {2.9f, 9.6f},
               {1.9f, 8.7f},
               {1.9f, 7.6f},
               {2.2f, 7.1f},
               {2.2f, 5.4f}},
      .saddle = {{0.6f, 5.4f}, {0.6f, 5.9f}, {-2, 6.9f}, {-2, 5.4f}},
      .dividers = {{{0, 13}, {0, 10.1f}}},
      .pins = {{{-2.9f, 10.1f}, {0, 10.1f}},
               {{1.9f, 8.15f}, {-2, 6.93f}},
               {{2.9f, 10.1f}, {0, 10.1f}},
               {{-2.9f, 11.55f}, {0, 11.55f}},
               {{2.9f, 11.55f}, {0, 11.55f}}},
      .decoys = 1,
      .rows = {{{-2.3f, 10.67f}, {-0.6f, 10.67f}, {Can, Stone, Boot}},
               {{0.6f, 10.67f}, {2.3f, 10.67f}, {YellowBell, RedChili, GreenBell}},
               {{-2.3f, 12.12f}, {-0.6f, 12.12f}, {RedBell, PurpleBell, RedBell}},
               {{-1.85f, 12.8f}, {-1.05f, 12.8f}, {YellowBell, GreenChili}},
               {{0.6f, 12.12f}, {2.3f, 12.12f}, {Stone, Can, Stone}}},
      .kidSide = Side::Right,
      .kid = {.skin = kSkinDark,
              .hair = Hair::Curly,
              .hairColor = kOutline,
              .hat = Hat::Straw,
              .hatColor = kGreen,
              .shirt = kOrange,
              .scarf = kSkyBlue},
      .barn = Color::Hex(0x9DBFF7),
      .glints = {{-0.9f, 9.1f}, {1.2f, 6.8f}, {-2.8f, 7.1f}},
      .gears = {{-2.9f, 8.5f, 0.8f}, {2.6f, 6.4f, 0.9f}},
  };
}

/// Two ramps, each with a gate into the bin's chute. Only the upper gate holds junk.
Layout Tower() {
  // The saddle peaks at (1.35, 7.15): left of it things roll to the kid, right of it to the bin.
  // The first pin is the upright gate at x = 1.8; once it is out, the junk slides down the third
  // pin and the divider into the right chute. The second pin is the lower ramp, and pulling it
  // drops its peppers on the kid's side. The third has to go before the fourth, or the top peppers
  // would follow the junk. The last pin, the decoy, is the lower gate, which keeps the lower
  // peppers from sliding right.
  return {
      .hull = {{-2.65f, 5.4f}, {-2.65f, 13.3f}, {0.9f, 13.3f}, {0.9f, 11}, {3.85f, 10.3f}, {3.85f, 5.4f}},
      .saddle = {{2.25f, 5.4f}, {2.25f, 6.7f}, {1.35f, 7.15f}, {-0.85f, 5.95f}, {-0.85f, 5.4f}},
      .dividers = {{{0.9f, 9.35f}, {2, 9}}},
      .pins = {{{1.8f, 10.8f}, {1.8f, 9.05f}},
               {{-2.65f, 8.2f}, {1.35f, 7.18f}},
               {{-2.65f, 10.3f}, {0.9f, 9.38f}},
               {{-2.65f, 11.7f}, {1.2f, 11.7f}},
               {{1.35f, 7.15f}, {1.35f, 9.2f}}},
      .decoys = 1,
      .rows = {{{-1.2f, 10.5f}, {1.2f, 9.87f}, {Boot, Stone, Can, Stone}},
               {{-1.62f, 8.5f}, {0.78f, 7.92f}, {GreenBell, RedChili, YellowBell, RedBell}},
               {{-2.08f, 12.27f}, {0.33f, 12.27f}, {RedBell, YellowBell, PurpleBell, RedChili}}},
      .kid = {.skin = kSkinTan,
              .iris = kStem,
              .hair = Hair::Quiff,
              .hat = Hat::Straw,
              .hatColor = kSkyBlue,
              .glasses = true,
              .shirt = kGreen},
      .barn = Color::Hex(0xF29BB5),
      .glints = {{2.9f, 8.8f}, {-1.7f, 6.9f}, {-2, 9.2f}},
      .gears = {{3.4f, 10.5f, 0.9f}, {-3, 6.5f, 0.8f}},
  };
}

}  // namespace

Vec2 Layout::Spout(Side side) const { return SpoutOf(hull, saddle, side == Side::Left); }

// Built on the first call and kept for the rest of the run, so references to a layout stay valid.
const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts{Goblet(), TwinSilos(), Tower()};
  return layouts;
}

}  // namespace zestivo::pull_the_pin_peppers
