#pragma once

#include "engine/ui/image.h"
#include "game/minigames/grill_master/torch_blower_behaviour.h"

namespace zestivo::grill_master {

/// Shows how far the food has cooked, and then how far it is charred: it is full when the watcher is satisfied.
class HeatGauge final : public Component {
 public:
  /// The share of the bar that the cooking fills.
  static constexpr float kCooking = 0.7f;

  struct Settings {
    Ref<Image> bar;
    Ref<Node> rider;
    Ref<TorchBlowerBehaviour> heat;
    Ref<ChangeCounterBehaviour> watcher;
  };

  explicit HeatGauge(const Settings& settings) : _settings(settings) {}

 private:
  void OnStart() override;
  void OnUpdate() override;

  Settings _settings;
};

/// Returns the gauge's node.
Node& AddHeatGauge(Node& canvas, TorchBlowerBehaviour& heat, ChangeCounterBehaviour& watcher);

}  // namespace zestivo::grill_master
