#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/framework/hosting/lighting.h"

namespace zestivo {

/// Collects keys, and opens the chest room at the third.
class RewardedKeysManager final : public Component {
 public:
  void Initialize() {}
  /// Offers the floating key again, if this level still has one to give.
  void ReopenKeyLayer() {}

  /// A collected key was sent to its slot.
  static inline Signal<> BubblePopped;
  /// The first thing that happens when the chest room opens.
  static inline Signal<> RewardedGameOpening;
  static inline Signal<> RewardedGameOpened;
  /// Carries the chest room, once the mini-game's camera and canvas are off.
  static inline Signal<const ILightAndShadowSettingsOverridable&> ChestMiniGameOpening;
  static inline Signal<> RewardedGameClosed;
};

}  // namespace zestivo
