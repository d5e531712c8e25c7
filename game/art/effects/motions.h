#pragma once

#include "engine/animation/tween.h"

// Short reactions that end on the node's rest pose, however often they interrupt each other. They are tweens, so
// `.Delay(...)`, `.Unscaled()` and `.OnComplete(...)` chain on, though one that is interrupted never completes.
// Move a model with them, not a node that has a collider.
namespace zestivo::art {

/// Flattens along y and springs back, keeping its volume. A negative amount stretches.
Tween Squash(Node& node, float amount = 0.25f, float seconds = 0.45f);
/// Activates the node and grows it from nothing to its size, or to 1 if it has none, with an overshoot.
Tween PopIn(Node& node, float seconds = 0.35f);
/// Shrinks the node to nothing, then deactivates it and gives it its size back.
Tween PopOut(Node& node, float seconds = 0.25f);
/// Rocks about one of its own axes.
Tween Wobble(Node& node, float degrees = 12, float seconds = 0.6f, Vec3 axis = kForward);

}  // namespace zestivo::art
