#pragma once

#include <vector>

#include "engine/platform/haptics.h"
#include "engine/scene/component.h"

namespace zestivo {

/// The game's one door to haptics. It is silent while the player has vibration off, and drops a call while one of the
/// same or a higher rank is still playing. The ranks, from the lowest: plain, of a kind, transient, repeated.
class VibrationManager {
 public:
  static void Vibrate();
  static void Vibrate(HapticKind kind);
  static void TransientVibration(float intensity, float sharpness);
  /// Repeats for `seconds`, with one more haptic at the end.
  static void TriggerVibration(HapticKind kind, float seconds, float vibrateAmountForSecond, bool ignoreTimeScale);
  /// Each haptic takes its kind from the list, in turn or at random.
  static void TriggerVibration(std::vector<HapticKind> kinds, float seconds, bool isRandom,
                               float vibrateAmountForSecond, bool ignoreTimeScale);
  /// Ends repeated haptics early and frees the lock, even while vibration is off.
  static void ReleaseVibration();
  static void StopAllHaptics();

  /// The game plays no continuous haptics: these two do nothing.
  static void ContinuousHaptic(float /*intensity*/, float /*sharpness*/, float /*duration*/) {}
  static void StopContinuousHaptic() {}
  static void UpdateContinuousHaptic(float intensity, float sharpness);
};

/// Something for clip events and buttons to call.
class VibrationTriggerWithEvent final : public Component {
 public:
  void TriggerVibration(HapticKind kind) { VibrationManager::Vibrate(kind); }
  void TriggerTransientHaptic(float intensity, float sharpness) {
    VibrationManager::TransientVibration(intensity, sharpness);
  }
};

}  // namespace zestivo
