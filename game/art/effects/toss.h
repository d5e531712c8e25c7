#pragma once

#include "engine/animation/tween.h"

namespace zestivo::art {

/// Lobs a node in an arc onto a target that may move meanwhile, such as a mouth. It is the middle of the node's mesh,
/// if it has one, that lands on the target.
Tween Toss(Node& node, const Node& target, float height, float seconds);

}  // namespace zestivo::art
