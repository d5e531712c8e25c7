/*
 * Holds the contest's layouts as tables and turns them into what the game uses. ColumnPoints works
 * out where the pairs stand on the table, and PairsOf replaces pepper ids with the peppers
 * themselves. A layout's index is its variant, so the order of the list matters.
 */
#include "game/minigames/eating_contest/levels.h"

#include "game/art/palette.h"

namespace zestivo::eating_contest {
namespace {

using art::Hair;
using art::Hat;
constexpr TrueDirection L = TrueDirection::LeftSide;
constexpr TrueDirection R = TrueDirection::RightSide;

}  // namespace

// A pair reads left id, right id, wanted side, seconds: {0, 1, L, 2.2f} asks for the red chili on
// the left within 2.2 seconds. Where the seconds are left out, PepperQueue::kDefaultDuration
// applies. Each layout has as many points per column as it has pairs, so keep the two in step when
// adding a pair.
std::span<const Layout> Layouts() {
  // The peppers by id: 0 red chili, 1 yellow bell, 2 green jalapeno, 3 purple bell, 4 green chili, 5 red bell.
  static const std::vector<Layout> layouts = {
      // A sunny first round: six pairs down a straight table, with time to look.
      {.pairs = {{0, 1, L, 2.2f}, {2, 0, R, 2}, {3, 1, R, 1.9f}, {1, 2, L, 1.8f}, {5, 3, L, 1.7f}, {0, 4, L, 1.6f}},
       .columns = {.gap = 2.5f, .spacing = 1.15f, .points = 6},
       .dressing = {.cloth = art::kPorcelain,
                    .check = art::kRed,
                    .tent = Color::Hex(0xE0574A),
                    .tentStripe = art::kPorcelain,
                    .barn = true,
                    .boards = art::kWood.Lighter(0.2f),
                    .rivals = {{.skin = art::kSkinTan,
                                .hair = Hair::Curly,
                                .hairColor = Color::Hex(0x3B2418),
                                .shirt = art::kGoGreen,
                                .scarf = art::kYellow},
                               {.hair = Hair::Pigtails,
                                .hairColor = art::kOrange,
                                .hat = Hat::Cap,
                                .hatColor = art::kPurple,
                                .shirt = art::kPink,
                                .scarf = art::kPorcelain}}}},
      // Eight pairs on a table that fans out towards the crowd, and a quicker beat.
      {.pairs = {{1, 3, R, 1.8f},
                 {4, 0, L, 1.7f},
                 {5, 1, R},
                 {2, 4, L},
                 {3, 5, L},
                 {0, 2, R, 1.4f},
                 {1, 0, L, 1.4f},
                 {4, 3, R, 1.3f}},
       .columns = {.gap = 2, .spacing = 1.05f, .spread = 0.18f, .points = 8},
       .dressing = {.cloth = Color::Hex(0xFFF4D6),
                    .check = art::kSkyBlue,
                    .tent = Color::Hex(0xFFF1E0),
                    .tentStripe = art::kPurple,
                    .boards = Color::Hex(0xC9825A),
                    .evening = true,
                    .rivals = {{.skin = art::kSkinDark,
                                .hair = Hair::Bald,
                                .hat = Hat::Cowboy,
                                .hatColor = art::kRed,
                                .moustache = true,
                                .shirt = art::kOrange},
                               {.hair = Hair::Bun,
                                .hairColor = Color::Hex(0x5A3A22),
                                .glasses = true,
                                .shirt = art::kSkyBlue,
                                .scarf = art::kPink}}}},
      // The final: ten pairs snaking down the table, fast.
      {.pairs = {{3, 0, L, 1.6f},
                 {2, 5, R, 1.5f},
                 {0, 4, R, 1.5f},
                 {1, 3, L, 1.4f},
                 {4, 2, L, 1.4f},
                 {5, 0, R, 1.3f},
                 {3, 1, R, 1.3f},
                 {0, 5, L, 1.2f},
                 {2, 4, R, 1.2f},
                 {1, 3, R, 1.2f}},
       .columns = {.gap = 2.3f, .spacing = 1.0f, .weave = 0.4f, .points = 10},
       .dressing = {.cloth = art::kPorcelain,
                    .check = art::kGoGreen,
                    .tent = Color::Hex(0xFFF6DC),
                    .tentStripe = Color::Hex(0x2FA8A0),
                    .boards = Color::Hex(0xE8B27A),
                    .rivals = {{.skin = art::kSkinTan,
                                .hair = Hair::Quiff,
                                .hairColor = art::kHair,
                                .hat = Hat::Party,
                                .hatColor = art::kGoGreen,
                                .shirt = art::kRed},
                               {.skin = art::kSkinDark,
                                .hair = Hair::Curly,
                                .hairColor = Color::Hex(0x2A1A12),
                                .hat = Hat::Straw,
                                .shirt = art::kYellow,
                                .scarf = art::kGreen}}}},
  };
  // The list is static, so the span and the addresses of its elements stay valid after the return.
  // AddFairground relies on those addresses to find a layout's variant.
  return layouts;
}

std::vector<Vec3> ColumnPoints(const Columns& columns, TrueDirection side) {
  const float sign = side == TrueDirection::LeftSide ? -1.0f : 1.0f;
  std::vector<Vec3> points;
  for (int i = 0; i < columns.points; ++i) {
    const float along = static_cast<float>(i);
    // The sign mirrors only the gap and its spread; the weave is added to both sides alike, so it
    // shifts a pair without changing its width. In the last layout, point 1 has a half gap of 1.15
    // and a weave of 0.4 * sin(1.3), about 0.39, which puts the left at -0.76 and the right at
    // 1.54. At point 0 the sine is zero, so the front pair is centred.
    const float x = sign * (columns.gap + columns.spread * along) / 2 + columns.weave * std::sin(along * 1.3f);
    // Further points run along -z, towards the camera, at the height of the table's top.
    points.emplace_back(x, 0, -columns.spacing * along);
  }
  return points;
}

std::vector<PepperQueue> PairsOf(const Layout& layout) {
  std::vector<PepperQueue> pairs;
  for (const Pair& pair : layout.pairs) {
    // An id serves directly as an index, without a range check, so ids must stay within 0 to 5 and
    // Peppers() must stay sorted by id. The order of the layout is kept.
    pairs.emplace_back(Peppers()[pair.left], Peppers()[pair.right], pair.wanted, pair.seconds);
  }
  return pairs;
}

}  // namespace zestivo::eating_contest
