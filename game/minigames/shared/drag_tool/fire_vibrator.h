#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// The wobble of a flame, as one haptic pattern.
class FireVibrator final : public Component {
 public:
  /// Silent while the player has vibration off. It takes no part in the ranks of `VibrationManager`.
  void VibrateAHAP() const;
};

}  // namespace zestivo
