#pragma once

// Where the ads' canvases stand: above all of the game's, and below the engine's dialogs.
namespace zestivo::sdk {

inline constexpr int kNoTouchCountdownOrder = 1000;
inline constexpr int kBannerBackdropOrder = 1001;
inline constexpr int kBannerOrder = 1002;
inline constexpr int kFullScreenAdOrder = 1003;

}  // namespace zestivo::sdk
