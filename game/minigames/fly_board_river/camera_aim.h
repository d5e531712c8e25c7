#pragma once

#include "engine/scene/node.h"

namespace zestivo::fly_board_river {

/// Between the camera's follower and the camera: keeps the rider in the picture where the river bends, and drifts a
/// little after the rider across the river and up.
class CameraAim final : public Component {
 public:
  struct Settings {
    Ref<Node> rider;  ///< The rig that rides the river.
    Ref<Node> model;  ///< The rider that the player sees, in the rig.
    float lookAhead = 8;
    Vec2 drift{0.45f, 0.5f};  ///< Shares of the rider's way across and up.
  };

  explicit CameraAim(Settings settings) : _settings(settings) {}

 private:
  void OnLateUpdate() override;

  Settings _settings;
};

}  // namespace zestivo::fly_board_river
