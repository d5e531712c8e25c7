#pragma once

#include <cstdint>

namespace zestivo {

/// Every node is on one of 32 layers. Cameras, queries and collisions choose layers with a mask.
using LayerMask = uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

}  // namespace zestivo
