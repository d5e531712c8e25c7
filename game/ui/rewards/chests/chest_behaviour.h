#pragma once

#include "game/framework/config/game_config.h"
#include "game/ui/rewards/chests/base_chest_behaviour.h"

namespace zestivo {

/// A chest that the room opens for a key.
class ChestBehaviour final : public BaseChestBehaviour {
 public:
  explicit ChestBehaviour(Settings settings) : BaseChestBehaviour(settings) {}

  bool IsRewarded() const override { return false; }
  void Open() { OpenWithMoneyBetween(GameConfig::NormalChestMinScore, GameConfig::NormalChestMaxScore); }

  /// A chest that is still shut was tapped.
  static inline Signal<ChestBehaviour&> ChestClicked;

 private:
  void OnClicked() override { ChestClicked.Raise(*this); }
};

}  // namespace zestivo
