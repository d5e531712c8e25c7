#include "game/minigames/pepper_pipe/levels.h"

#include <stdexcept>

namespace zestivo::pepper_pipe {
namespace {

/// Directions out of a cell, in the order a quarter turn about +z carries them: +x, +y, -x, -y.
enum Side { kPlusX, kUp, kMinusX, kDown };

/// Rows grow downwards, columns towards +x, which the camera sees on its right.
Side SideTowards(GridSpot from, GridSpot to) {
  if (to.row == from.row - 1 && to.column == from.column) return kUp;
  if (to.row == from.row + 1 && to.column == from.column) return kDown;
  if (to.column == from.column + 1 && to.row == from.row) return kPlusX;
  if (to.column == from.column - 1 && to.row == from.row) return kMinusX;
  throw std::invalid_argument("a pipeline's cells must be neighbours");
}

CellPlan Joining(GridSpot spot, Side in, Side out) {
  if ((in + 2) % 4 == out) return {spot, PipeKind::Straight, in % 2 == 0 ? 0 : 90};
  // An elbow at 0 joins +x and up, the next pair in turning order; each quarter turn moves both sides on by one.
  const int first = (out + 1) % 4 == in ? out : in;
  return {spot, PipeKind::Elbow, first * 90};
}

const std::vector<Layout> kLayouts = {
    // A hook from the left that drops down the right-hand side.
    {{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {2, 4}}},
    // From the right, along the top, down and back in a wide S.
    {{{4, 0}, {3, 0}, {2, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 3}, {4, 4}, {3, 4}, {2, 4}}},
    // From the middle round the left edge, back up through the board and down in a coil.
    {{{2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {2, 2}, {3, 2}, {3, 3}, {2, 3}, {2, 4}}},
};

}  // namespace

std::span<const Layout> Layouts() { return kLayouts; }

std::vector<CellPlan> PlanOf(const Layout& layout) {
  std::vector<CellPlan> plan;
  const auto& run = layout.run;
  for (size_t i = 0; i < run.size(); ++i) {
    const Side in = i == 0 ? kUp : SideTowards(run[i], run[i - 1]);
    const Side out = i + 1 == run.size() ? kDown : SideTowards(run[i], run[i + 1]);
    plan.push_back(Joining(run[i], in, out));
  }
  return plan;
}

Vec3 PlaceOf(GridSpot spot) {
  const float middle = (kColumns - 1) / 2.0f;
  return {(spot.column - middle) * kPitch, (middle - spot.row) * kPitch, 0};
}

}  // namespace zestivo::pepper_pipe
