#pragma once

#include <span>
#include <vector>

#include "game/art/characters/eater_look.h"
#include "game/minigames/eating_contest/pepper.h"

namespace zestivo::eating_contest {

/// A pair as a layout writes it: the ids of its peppers, the wanted side and the seconds it allows.
struct Pair {
  int left;
  int right;
  TrueDirection wanted;
  float seconds = PepperQueue::kDefaultDuration;
};

/// How the two columns run down the table from the front pair towards the camera, in the table's space: x across,
/// z along it, with the front points at z = 0.
struct Columns {
  float gap = 2.4f;      ///< Between the front points.
  float spacing = 1.1f;  ///< Along the table, from one point to the next.
  float spread = 0;      ///< Added to the gap at each further point.
  float weave = 0;       ///< How far the columns swing from side to side, together.
  int points = 0;        ///< In each column.
};

/// What a layout's fairground looks like.
struct Dressing {
  Color cloth, check;        ///< The tablecloth.
  Color tent, tentStripe;    ///< The striped backdrop, or a barn's boards and its trim.
  bool barn = false;         ///< The contest is held in front of a barn, behind a picket fence.
  Color boards;              ///< The stage's floor.
  bool evening = false;      ///< Under fairy lights.
  art::EaterLook rivals[2];  ///< Who shares the table.
};

struct Layout {
  std::vector<Pair> pairs;
  Columns columns;
  Dressing dressing;
};

/// By variant.
std::span<const Layout> Layouts();
/// The queue points of one column, front first.
std::vector<Vec3> ColumnPoints(const Columns& columns, TrueDirection side);
std::vector<PepperQueue> PairsOf(const Layout& layout);

}  // namespace zestivo::eating_contest
