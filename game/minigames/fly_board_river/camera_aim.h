#pragma once

#include "engine/scene/node.h"

namespace zestivo::fly_board_river {

/// Between the camera's follower and the camera: keeps the rider in the picture where the river bends, and drifts a
/// little after the rider across the river.
class CameraAim final : public Component {
 public:
  struct Settings {
    Ref<Node> rider;  ///< The rig that rides the river.
    Ref<Node> model;  ///< The rider that the player sees, in the rig.
    float lookAhead = 8;
    float drift = 0.45f;  ///< Of the rider's way across.
  };

  explicit CameraAim(Settings settings) : _settings(settings) {}

 private:
  void OnLateUpdate() override;

  Settings _settings;
};

}  // namespace zestivo::fly_board_river
