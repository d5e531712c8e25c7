#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace zestivo {

/// While this is live, the two layers of each pair neither collide nor trigger each other. Put it on a level's root,
/// and its rules end with the level.
class IgnoredLayers final : public Component {
 public:
  struct Settings {
    std::vector<std::pair<int, int>> pairs;
  };

  /// Throws `std::out_of_range` for a layer that does not exist.
  explicit IgnoredLayers(Settings settings);

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<std::pair<int, int>> _pairs;
};

}  // namespace zestivo
