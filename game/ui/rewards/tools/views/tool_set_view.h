#pragma once

#include "game/ui/rewards/tools/tool_set_handler.h"

namespace zestivo {

struct ToolSetLook {
  std::array<RewardedObject, ToolSetHandler::kCount> items;
  int price = 250;
  bool doNotChangeTools = false;
};

/// A tray of the three tools above the banner's strip, on a canvas of its own. It stays hidden until the mini-game
/// calls `Initialize`.
ToolSetHandler& AddToolSet(Node& parent, ToolSetLook look);

}  // namespace zestivo
