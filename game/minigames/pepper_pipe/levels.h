#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace zestivo::pepper_pipe {

/// A place on the pipe wall: columns from the left as the camera sees it, rows from the top.
struct GridSpot {
  int column = 0;
  int row = 0;
  friend bool operator==(GridSpot, GridSpot) = default;
};

inline constexpr int kColumns = 5;
inline constexpr int kRows = 5;
inline constexpr float kPitch = 1;
/// Every pipeline drains down out of this column into the tap.
inline constexpr int kOutletColumn = 2;

/// One layout: the run of the pipeline from the tank, which feeds the first cell from above, to the tap under the last.
struct Layout {
  std::vector<GridSpot> run;
};

enum class PipeKind { Straight, Elbow };

/// A cell of a layout as the template places it.
struct CellPlan {
  GridSpot spot;
  PipeKind kind = PipeKind::Straight;
  /// Degrees about z at which the cell sits right. A straight cell at 0 runs across; an elbow at 0 joins the cell's
  /// right side (+x) to its top.
  int angle = 0;
};

std::span<const Layout> Layouts();
/// The cells of a run, in the order that the sauce flows through them.
std::vector<CellPlan> PlanOf(const Layout& layout);
/// The centre of a spot on the wall, in the set's space.
Vec3 PlaceOf(GridSpot spot);

}  // namespace zestivo::pepper_pipe
