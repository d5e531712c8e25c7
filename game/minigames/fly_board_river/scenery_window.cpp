/*
 * Switches each stretch of bank on or off by the rider's distance down the river.
 */
#include "game/minigames/fly_board_river/scenery_window.h"

#include "engine/scene/node.h"

namespace zestivo::fly_board_river {

void SceneryWindow::Show() {
  const SplineFollower& rider = *_settings.rider;
  const float along = rider.Fraction() * _settings.length;
  for (const Stretch& stretch : _settings.stretches) {
    // A stretch from 200 to 240 shows while `along` is between 75 and 260.
    stretch.node->SetActive(stretch.to > along - kBehind && stretch.from < along + kAhead);
  }
}

}  // namespace zestivo::fly_board_river
