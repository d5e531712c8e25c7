#include "game/minigames/collect_peppers/levels.h"

#include "game/art/palette.h"
#include "game/art/shapes/solids.h"

namespace zestivo::collect_peppers {
namespace {

using namespace art;
using enum PepperKind;

/// Completes the right half of an outline, given from the near end to the far one.
std::vector<Vec2> Symmetric(std::vector<Vec2> outline, float round) {
  for (int i = static_cast<int>(outline.size()) - 1; i >= 0; --i) outline.push_back(outline[i] * Vec2(-1, 1));
  return RoundCorners(outline, round, 2);
}

/// Rows from the far end to the near one. Upper case is a bell pepper, and the letter is its colour.
std::vector<Spill> Spilled(std::initializer_list<std::string_view> rows) {
  constexpr Vec2 kCell{1, 1.6f};
  constexpr float kFirstRow = 0.2f;
  constexpr std::string_view kLetters = "rygpo";
  constexpr Color kColors[] = {kRed, kYellow, kGreen, kPurple, kOrange};

  std::vector<Spill> peppers;
  float z = kFirstRow;
  for (const std::string_view row : rows) {
    for (size_t column = 0; column < row.size(); ++column) {
      if (row[column] == '.') continue;
      const PepperKind kind = std::isupper(row[column]) ? Bell : peppers.size() % 3 ? Chili : Jalapeno;
      const float x = (column - (row.size() - 1) / 2.0f) * kCell.x;
      peppers.push_back({{x, z}, kind, kColors[kLetters.find(std::tolower(row[column]))]});
    }
    z -= kCell.y;
  }
  return peppers;
}

}  // namespace

std::span<const Layout> Layouts() {
  static const Layout layouts[] = {
      // One big heart on an open patio, and two strays.
      {.style = GardenStyle::Patio,
       .field = {.outline = Symmetric({{7.6f, -18}, {8.8f, 1}, {4.2f, 9}}, 3.4f)},
       .peppers = Spilled({
           "..r.r.....r.r..",
           ".r.Y.r...r.Y.r.",
           "r.Y.g.r.r.g.Y.r",
           ".r.Y.g.P.g.Y.r.",
           "..r.Y.g.g.Y.r..",
           "....r.Y.Y.r....",
           "......r.r......",
           "...............",
           ".P...........P.",
       })},
      // Four drifts around a prize pumpkin, and a long way round to the last two.
      {.style = GardenStyle::Lawn,
       .field = {.outline = Symmetric({{7, -18}, {8.6f, -9}, {8.8f, 1}, {4.2f, 9}}, 3.4f), .islands = {{0.4f, -4.6f}}},
       .peppers = Spilled({
           "..p.P.....y.Y..",
           ".P.p.p...Y.y.y.",
           "p.P.p.....y.Y.y",
           "...............",
           "r.R.........O.o",
           ".r.r.R...o.o.O.",
           "..R.r.r.O.o.o..",
           "...............",
           "...............",
           "..P.........Y..",
       })},
  };
  return layouts;
}

std::span<const Layout> TerraceLayouts() {
  static const Layout layouts[] = {
      // A windblown drift across the deck, thickest on the left.
      {.style = GardenStyle::Terrace,
       .field = {.outline = Symmetric({{7, -17}, {8.8f, 1}, {4.2f, 9}}, 3)},
       .peppers = Spilled({
           "...............",
           ".r.Y.o.....g.r.",
           "..o.r.Y...r.o..",
           ".Y.g.r.o.Y.....",
           "..r.o.g.r.o.Y..",
           ".o.R.y.o.g.r.o.",
           "...g.r.Y.r.o...",
           "....o.g.r.Y....",
       })},
      // Two potted trees stand in the way, and the wind has left peppers in every corner.
      {.style = GardenStyle::Terrace,
       .field = {.outline = Symmetric({{7.6f, -17}, {8.6f, -6}, {7.6f, 2}, {4.2f, 9}}, 2.4f),
                 .islands = {{-4, -5.5f}, {4, -5.5f}}},
       .peppers = Spilled({
           "r.o.........y.g",
           ".Y...........R.",
           "......r.g......",
           "g....o.P.y....o",
           "......y.r......",
           "o.............r",
           "...r.g...o.y...",
           "y.o.........g.p",
       })},
  };
  return layouts;
}

}  // namespace zestivo::collect_peppers
