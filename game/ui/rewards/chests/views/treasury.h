#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace zestivo {

/// Above the cushion in front of the steps.
inline constexpr Vec3 kKeyRestPlace{0, 1.4f, -3.6f};

/// The set of the chest room and its camera: a castle's vault with three steps, among heaps of gold.
/// Returns the stands for the chests.
std::vector<Ref<Node>> AddTreasury(Node& room);

}  // namespace zestivo
