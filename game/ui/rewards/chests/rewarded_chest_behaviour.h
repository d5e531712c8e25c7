#pragma once

#include "game/ui/rewards/chests/base_chest_behaviour.h"

namespace zestivo {

/// The richer chest, which opens for a rewarded ad and needs no key.
class RewardedChestBehaviour final : public BaseChestBehaviour {
 public:
  explicit RewardedChestBehaviour(Settings settings) : BaseChestBehaviour(settings) {}

  bool IsRewarded() const override { return true; }

 private:
  void OnClicked() override;
  void OnAdResulted(bool success);
};

}  // namespace zestivo
