#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/minigames/shared/drag_tool/change_counter_behaviour.h"

namespace zestivo::magic_pepper {

/// A row of stars over the bench that light up one by one as the pepper is enchanted.
class StarMeter final : public Component {
 public:
  struct Settings {
    std::vector<Ref<MeshRenderer>> stars;  ///< In lighting order.
    Ref<ChangeCounterBehaviour> watcher;
  };

  explicit StarMeter(Settings settings) : _settings(std::move(settings)) {}

  int LitCount() const { return _lit; }

  /// With the index of the star that has just lit.
  Signal<int> Lit;

 private:
  void OnUpdate() override;
  void Light(int star);

  Settings _settings;
  int _lit = 0;
};

}  // namespace zestivo::magic_pepper
