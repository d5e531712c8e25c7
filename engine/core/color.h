#pragma once

#include <cstdint>

namespace zestivo {

/// A colour as a designer writes it: sRGB components in [0, 1] with straight alpha.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Mixed with white.
  constexpr Color Lighter(float amount) const { return *this + (Color{1, 1, 1, a} - *this) * amount; }
  /// Mixed with a deep violet, so that shades stay colourful.
  constexpr Color Darker(float amount) const { return *this + (Color{0.1f, 0.02f, 0.16f, a} - *this) * amount; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};

/// A colour packed as textures and vertices store it.
struct Rgba8 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Rgba8() = default;
  constexpr Rgba8(Color color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Rgba8&) const = default;

 private:
  static constexpr uint8_t Pack(float value) { return value > 0 ? (value < 1 ? uint8_t(value * 255 + 0.5f) : 255) : 0; }
};

}  // namespace zestivo
