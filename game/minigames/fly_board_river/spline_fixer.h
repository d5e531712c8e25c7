#pragma once

#include "engine/animation/spline.h"
#include "engine/scene/node.h"

namespace zestivo::fly_board_river {

/// Keeps its node's spline sampled afresh in both the update and the late update, so that the followers always ride
/// the river where it lies now.
class SplineFixer final : public Component {
 private:
  void OnEnable() override { GetNode().Get<Spline>().SetRebuilding(true, true); }
};

}  // namespace zestivo::fly_board_river
