#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/render/mesh_renderer.h"

namespace zestivo::hot_wings {

/// The heat chart: a row of sticks that light up one by one, green, then orange, then red.
class NeonChartBehaviour final : public Component {
 public:
  explicit NeonChartBehaviour(std::vector<Ref<MeshRenderer>> sticks) : NeonSticks(std::move(sticks)) {}

  /// Does nothing once all are lit.
  void Light();

  std::vector<Ref<MeshRenderer>> NeonSticks;
  /// With the index of the stick.
  Signal<int> Lit;

 private:
  int _index = 0;
};

}  // namespace zestivo::hot_wings
