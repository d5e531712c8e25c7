#pragma once

#include "engine/scene/layer.h"

// What lies over what. Cameras and canvases form one stack: the highest order is drawn last and is touched first.
// The kit's ads and dialogs lie above all of these.
namespace zestivo {

inline constexpr int kTransitionCameraOrder = -20;
inline constexpr int kFreezeFrameOrder = -10;
inline constexpr int kGameCameraOrder = 0;  ///< A camera's default.
inline constexpr int kGameCanvasOrder = 10;
inline constexpr int kHudOrder = 20;
inline constexpr int kOverlayCameraOrder = 30;  ///< Floating bubbles and key slots.
inline constexpr int kOfferBackdropOrder = 35;
inline constexpr int kOfferCameraOrder = 40;
inline constexpr int kOfferCanvasOrder = 45;
inline constexpr int kChestRoomCameraOrder = 50;
inline constexpr int kChestRoomCanvasOrder = 55;
inline constexpr int kMoneyCounterOrder = 58;  ///< Money is won in the chest room too.
inline constexpr int kPopupOrder = 60;
inline constexpr int kTransitionOrder = 70;
inline constexpr int kNoticeOrder = 80;  ///< Rate-us, no connection and the feedback line.
inline constexpr int kLoadingScreenOrder = 90;

// Layers that only one camera sees. A mini-game may use every layer below the first of them, except `kUiLayer`.
inline constexpr int kOverlayLayer = 27;
inline constexpr int kOfferLayer = 28;
inline constexpr int kChestRoomLayer = 29;
inline constexpr int kTransitionLayer = 30;
inline constexpr int kPictureLayer = 31;  ///< Models that are being rendered into pictures.

/// What a mini-game's camera may see. The host takes the other layers off it.
inline constexpr LayerMask kGameLayers =
    ~MaskOf(kUiLayer, kOverlayLayer, kOfferLayer, kChestRoomLayer, kTransitionLayer, kPictureLayer);

}  // namespace zestivo
