#pragma once

#include <span>
#include <string_view>

#include "engine/scene/node.h"

namespace zestivo::gallery {

/// A scene to look at. One that adds no camera is seen from the usual one: from (0, 7, -9), towards (0, 1, 0).
struct Exhibit {
  std::string_view name;
  void (*build)(Node& stage);
};

std::span<const Exhibit> Exhibits();

}  // namespace zestivo::gallery
