#pragma once

#include "engine/core/math.h"

namespace zestivo {

/// The logical portrait screen that the game sees, whatever the window's size. The origin is bottom left, y up.
class Screen {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float kMinHeight = 1920;  ///< 9:16
  static constexpr float kMaxHeight = 2520;  ///< 9:21
  static constexpr float kDpi = 420;
  static constexpr float kUnitsPerDp = kDpi / 160;

  static float Width() { return kWidth; }
  static float Height() { return _height; }
  static Vec2 Size() { return {kWidth, _height}; }

  /// Takes the shape of a window of that many pixels, as far as the supported shapes go.
  static void FitTo(int width, int height) {
    if (width <= 0 || height <= 0) return;
    _height = std::clamp(std::round(kWidth * height / width), kMinHeight, kMaxHeight);
    _pixelsPerUnit = std::min(width / kWidth, height / _height);
  }
  /// For choosing how finely to draw. The game's rules must not depend on it.
  static float PixelsPerUnit() { return _pixelsPerUnit; }

  /// The share of the window's resolution at which the 3D scene is drawn. Text and widgets ignore it.
  static float RenderScale() { return _renderScale; }
  static void SetRenderScale(float scale) { _renderScale = std::clamp(scale, 0.25f, 1.0f); }

 private:
  static inline float _height = kMinHeight;
  static inline float _pixelsPerUnit = 1;
  static inline float _renderScale = 1;
};

}  // namespace zestivo
