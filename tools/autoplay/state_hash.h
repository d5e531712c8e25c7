#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace zestivo::autoplay {

/// Of the tree's shape, and of every node's activity and exact local placement.
uint64_t StateHash(const Node& root);

}  // namespace zestivo::autoplay
