#pragma once

#include <vector>

#include "engine/ui/visual.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"

namespace zestivo {

using Graphics = std::vector<Ref<Visual>>;

/// Switches the graphics off for as long as the chest room is open, whatever their overlay does meanwhile.
inline void HideDuringChestRoom(const Graphics& graphics) {
  for (const Ref<Visual>& graphic : graphics) {
    RewardedKeysManager::RewardedGameOpening.Connect(graphic, [graphic] { graphic->SetEnabled(false); });
    RewardedKeysManager::RewardedGameClosed.Connect(graphic, [graphic] { graphic->SetEnabled(true); });
  }
}

}  // namespace zestivo
