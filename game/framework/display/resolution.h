#pragma once

namespace zestivo {

/// A size in pixels, height first.
struct Resolution {
  int h = 0;
  int w = 0;

  /// Of the game's picture in the window. Without graphics, of the logical screen.
  static Resolution Current();

  bool operator==(const Resolution&) const = default;
};

}  // namespace zestivo
