/*
 * Adds one veto for each listed pair when enabled and takes it back when disabled, so a pair that
 * is listed twice stays apart until both vetoes are gone.
 */
#include "engine/physics/ignored_layers.h"

#include <stdexcept>

#include "engine/physics/detail/world.h"

namespace zestivo {

IgnoredLayers::IgnoredLayers(Settings settings) : _pairs(std::move(settings.pairs)) {
  for (const auto& [a, b] : _pairs) {
    if (std::min(a, b) < 0 || std::max(a, b) >= kLayerCount)
      throw std::out_of_range("There is no such layer to ignore");
  }
}

void IgnoredLayers::OnEnable() {
  for (const auto& [a, b] : _pairs) physics::World::Get().ChangeLayerVeto(a, b, 1);
}

void IgnoredLayers::OnDisable() {
  for (const auto& [a, b] : _pairs) physics::World::Get().ChangeLayerVeto(a, b, -1);
}

}  // namespace zestivo
