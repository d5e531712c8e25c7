#pragma once

#include "game/ui/rewards/chests/base_chest_behaviour.h"

namespace zestivo {

/// How long after the tap the lid bursts open: the time that the key has to get there.
inline constexpr float kUnlockSeconds = 0.3f;
/// In a chest's own space. It is 2 wide, stands on y = 0 and faces -z.
inline constexpr Vec3 kKeyholePlace{0, 0.62f, -0.75f};

/// `index` sets it apart from its neighbours, so that they do not wobble in step.
BaseChestBehaviour& AddChest(Node& parent, int index);
BaseChestBehaviour& AddRewardedChest(Node& parent);

}  // namespace zestivo
