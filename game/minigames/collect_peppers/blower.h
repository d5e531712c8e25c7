#pragma once

#include "game/minigames/collect_peppers/leaf_blower_magnet.h"

namespace zestivo::collect_peppers {

/// The gust reaches this far ahead of the blower's middle.
inline constexpr float kGustLength = 7;
/// And is this wide at its widest.
inline constexpr float kGustRadius = 3.5f;

struct Blower {
  Ref<CollectLeavesBroomMover> mover;
  Ref<LeafBlowerMagnet> magnet;
};

/// The blower at its starting place: body, gust, model, and what it blows about.
Blower AddBlower(Node& root, Camera& camera, CollectLeavesInputManager& input, CollectLeavesBaseMagnet& goal);

}  // namespace zestivo::collect_peppers
