#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/ui/rewards/wheel/rewarded_wheel.h"
#include "game/ui/rewards/wheel/soft_wheel.h"
#include "game/ui/rewards/wheel/wheel_3d_button.h"

namespace zestivo::wheel_of_fortune {

/// The mega wheel for the level before a game.
struct RewardedWheelProperties {
  MiniGameTypes miniGameType{};
  zestivo::Template<RewardedWheel> wheel;
};

/// The level's wheels and buttons.
class WheelOfFortuneLevelManager final : public Component {
 public:
  struct Settings {
    Ref<wheel_of_fortune::SoftWheel> softWheel;
    Ref<Wheel3DButton> turnButton;
    Ref<Wheel3DButton> noThanksButton;
    Ref<Wheel3DButton> rewardedButton;
    std::vector<RewardedWheelProperties> rewardedWheelLevels;
    zestivo::Template<wheel_of_fortune::RewardedWheel> defaultRewardedWheel;  ///< For games without an entry.
  };

  explicit WheelOfFortuneLevelManager(Settings settings);

  /// Creates the mega wheel for the upcoming game, inactive.
  void InitializeRewardedWheel();

  Ref<wheel_of_fortune::SoftWheel> SoftWheel;
  Ref<wheel_of_fortune::RewardedWheel> RewardedWheel;
  Ref<Wheel3DButton> TurnButton;
  Ref<Wheel3DButton> NoThanksButton;
  Ref<Wheel3DButton> RewardedButton;

 private:
  std::vector<RewardedWheelProperties> _rewardedWheelLevels;
  zestivo::Template<wheel_of_fortune::RewardedWheel> _defaultRewardedWheel;
};

}  // namespace zestivo::wheel_of_fortune
