#pragma once

// The keys under which `UIManager` files the elements of the interface.
namespace zestivo {

enum class PanelTypes { GamePanel };

enum class PopupTypes {
  LevelEndPopup,
  HeavenRewardedOptionPopup,
  LevelCompletePopup,
  CompanionPopup,
  HellRewardedOptionPopup,
  HeavenBonusRewardedPopup,
  HellBonusRewardedPopup,
  NoConnectionPopup,
};

enum class OverlayTypes {
  Floating3DRewardedPrimaryMoneyOverlayUI,
  Floating3DRewardedKeyOverlayUI,
  KeySlotsRect3DOverlayUI,
  AndroidRateUsOverlayUI,
  MiniGameDescriptionOverlayUI,
  TutorialHandOverlayUI,
  Floating3DRewardedSecondaryMoneyOverlayUI,
  HeavenShopMetaOverlayUI,
  HellShopMetaOverlayUI,
};

enum class TransitionParticleTypes {
  BubbleSplashParticles,
  GoldenKeyParticles,
  WaterShowerParticles,
  WaterSplashParticles,
  WaterSpreadParticles,
  WaterVortexParticles,
  CoinParticles,
  HeavenParticles,
  HellParticles,
  AlphaTransition,
};

/// Asks `UIManager::ShowTransition` for one of its default transitions.
inline constexpr auto kRandomTransition = static_cast<TransitionParticleTypes>(-1);

}  // namespace zestivo
