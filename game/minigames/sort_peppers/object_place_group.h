#pragma once

#include <vector>

#include "game/minigames/shared/pick_and_place/object_place.h"

namespace zestivo::sort_peppers {

using pick_and_place::ObjectPlace;

/// The four places of one crate.
struct ObjectPlaceGroup {
  std::vector<Ref<ObjectPlace>> ObjectPlaceTriggers;

  /// Whether every vegetable in it is of one kind and it is either full or empty. A crate that the last vegetable
  /// let go of has just filled plays its feedback.
  bool ControlGroup() const;
  bool Holds(const ObjectPlace& place) const;
};

}  // namespace zestivo::sort_peppers
