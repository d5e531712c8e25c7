#pragma once

#include "game/ui/screens/resource_help.h"

namespace zestivo {

/// This game has no stars, and its coins are earned: the buttons grant nothing.
class ZVO_Resource final : public ResourceHelp {
 public:
  using ResourceHelp::ResourceHelp;

 protected:
  void OnGetCoin(int /*coinAmount*/) override {}
  void OnGetStar(int /*starAmount*/) override {}
};

}  // namespace zestivo
