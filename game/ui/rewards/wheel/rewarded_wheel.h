#pragma once

#include "game/ui/rewards/wheel/wheel.h"

namespace zestivo {
class Animator;
}

namespace zestivo::wheel_of_fortune {

/// The mega wheel. A player's first three spins on a game's own wheel land on fixed kinds of slice.
class RewardedWheel final : public Wheel {
 public:
  static constexpr const char* kShineState = "Mega_Wheel_Gold_Shine";

  RewardedWheel(const Parts& parts, Animator& animator);

  void RotateWheel() override;
  /// The index of the first slice of that kind, or -1.
  int FindTargetSlice(TargetSlice kind) const;
  /// Lands on the slice (6 - target) mod 6.
  void Spin(int target);

  /// The wheel for games without tools neither counts its spins nor forces them.
  bool IsDefaultWheel = false;

  /// At the start of each counted spin, before the wheel reads the saved count of spins.
  static inline Signal<> OnRewardedWheelSpinned;

 private:
  /// Counts the spin, and gives the slice that it is forced to, or -1.
  int CountSpin() const;
  static void SendEvent(int itemId);

  Ref<Animator> _animator;
};

}  // namespace zestivo::wheel_of_fortune
