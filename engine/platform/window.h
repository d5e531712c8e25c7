#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

namespace zestivo {

/// There is no usable display or graphics driver. The message is one line, fit for the player.
struct GraphicsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A window with an OpenGL ES 3.0 context, which is current on the main thread while the window lives.
class Window {
 public:
  struct Settings {
    std::string title = "Zestivo";
    /// In the desktop's units. When left out: the tallest 9:16 window that fits the desktop, or 540x960 off screen.
    std::optional<glm::ivec2> size;
    bool offscreen = false;  ///< Needs no display.
  };

  /// Fits `Screen` to the new window. Throws `GraphicsError`.
  explicit Window(const Settings& settings);
  ~Window();

  /// In the desktop's units, which pointer events use too.
  glm::ivec2 Size() const;
  /// Larger than `Size` on a HiDPI display.
  glm::ivec2 PixelSize() const;
  /// Gives `Screen` the window's present shape. Call it when the window has been resized.
  void FitScreen() const;
  /// From a point in the desktop's units, measured from the window's top left, to logical screen units.
  Vec2 ToScreen(Vec2 windowPoint) const;

  /// Shows the frame that has been drawn.
  void Swap();

 private:
  struct Native;

  std::unique_ptr<Native> _native;
};

}  // namespace zestivo
