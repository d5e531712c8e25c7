#pragma once

#include "engine/ui/linear_layout.h"

namespace zestivo::console {

/// Sets its node's active children out in cells of one size, a fixed number to a row, from the top left, and fits
/// its own height to the rows. The cells keep the size they were given, whatever later happens to the node's width.
class TableLayout final : public Component {
 public:
  struct Settings {
    Vec2 cellSize{0, 0};
    Vec2 spacing{0, 0};
    Padding padding;
    int columns = 2;
  };

  explicit TableLayout(Settings settings) : _settings(settings) {}

  /// Places the children and sets the node's height now.
  void Arrange();

  const Settings& GetSettings() const { return _settings; }

 private:
  Settings _settings;
};

}  // namespace zestivo::console
