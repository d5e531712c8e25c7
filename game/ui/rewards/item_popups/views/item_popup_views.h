#pragma once

#include "game/ui/rewards/item_popups/rewarded_popup_base.h"

namespace zestivo {

struct ItemPopups {
  Ref<RegularRewardedPopup> regular;
  Ref<MysteryRewardedPopup> mystery;
};

/// Both looks of the offer of a mini-game's item 2, hidden, each filling the screen.
ItemPopups AddItemPopups(Node& parent);

}  // namespace zestivo
