/*
 * Decides where a mega wheel stops and reports the prize. RotateWheel ignores calls while the
 * wheel turns, then takes the slice that CountSpin forces or, without one, a random target. Spin
 * starts the shine, works out the winning kind in advance and gives SpinBy a callback that sends
 * it to analytics.
 */
#include "game/ui/rewards/wheel/rewarded_wheel.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/framework/progress/game_data.h"
#include "game/ui/rewards/rewarded_ad.h"
#include "game/ui/rewards/wheel/wheel_3d_button.h"

namespace zestivo::wheel_of_fortune {

namespace {

constexpr TargetSlice kFirstPrizes[] = {TargetSlice::Item2, TargetSlice::BiggestMoney, TargetSlice::Item1};

/// Analytics has always had the two items the other way round.
int ReportedItemType(TargetSlice kind) {
  if (kind == TargetSlice::Item1) return 2;
  return kind == TargetSlice::Item2 ? 1 : 0;
}

}  // namespace

RewardedWheel::RewardedWheel(const Parts& parts, Animator& animator) : Wheel(parts), _animator(animator) {}

void RewardedWheel::RotateWheel() {
  if (IsRotating()) return;
  const int forced = IsDefaultWheel ? -1 : CountSpin();
  // Spin lands on the mirrored index, so a forced slice is mirrored first: slice 2 goes in as 4,
  // and (6 - 4) mod 6 is 2 again.
  Spin(forced >= 0 ? Opposite(forced) : Random().Int(0, kSliceCount));
}

int RewardedWheel::CountSpin() const {
  OnRewardedWheelSpinned.Raise();
  const int count = GameData::RewardedSpinCount.Get();
  // Count 1 picks the first entry and 3 the last; 0 or 4 gives -1, which leaves the spin to
  // chance.
  return count >= 1 && count <= std::ssize(kFirstPrizes) ? FindTargetSlice(kFirstPrizes[count - 1]) : -1;
}

int RewardedWheel::FindTargetSlice(TargetSlice kind) const {
  for (int i = 0; i < kSliceCount; ++i) {
    if (Slices()[i]->SliceType() == kind) return i;
  }
  return -1;
}

void RewardedWheel::Spin(int target) {
  _animator->SetFloat(kDirection, 0);
  _animator->Play(kShineState);
  const TargetSlice kind = Slices().at(Opposite(target))->SliceType();
  SpinBy(target, [kind] { SendEvent(ReportedItemType(kind)); });
}

void RewardedWheel::SendEvent(int itemId) {
  SendLevelEvent("UI_Button_Rewarded_SpinMega", "LevelIndex", {{"ItemType", itemId}});
}

}  // namespace zestivo::wheel_of_fortune
