#pragma once

#include "game/framework/hosting/mini_game_template.h"
#include "game/ui/rewards/wheel/wheel.h"

namespace zestivo::wheel_of_fortune {

/// A game's three tools. With no items, a wheel has only money.
struct Tools {
  MiniGameTypes game = MiniGameTypes::WheelOfFortune;
  std::vector<RewardedItem> items;
};

struct Prize {
  int money = 0;
  TargetSlice kind = TargetSlice::NormalMoney;
};

/// The slice's pieces stand upright on the node, which faces -z.
Slice& AddSlice(Node& node, const Prize& prize, const Tools& tools, Node& prizeSpot);

}  // namespace zestivo::wheel_of_fortune
