#pragma once

#include <vector>

#include "engine/animation/spline.h"

namespace zestivo::fly_board_river {

/// Shows only the stretches of the banks around the rider: what is far down the river is too small to miss, and too
/// many trees to draw.
class SceneryWindow final : public Component {
 public:
  static constexpr float kBehind = 20;
  static constexpr float kAhead = 125;

  struct Stretch {
    Ref<Node> node;
    float from;  ///< Down the river.
    float to;
  };

  struct Settings {
    Ref<SplineFollower> rider;
    float length = 0;  ///< Of the river.
    std::vector<Stretch> stretches;
  };

  explicit SceneryWindow(Settings settings) : _settings(std::move(settings)) {}

 private:
  void OnStart() override { Show(); }
  void OnUpdate() override { Show(); }
  void Show();

  Settings _settings;
};

}  // namespace zestivo::fly_board_river
