#pragma once

#include "engine/ui/widget.h"

namespace zestivo {

enum class Axis { Horizontal, Vertical };

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;

  static constexpr Padding All(float each) { return {each, each, each, each}; }
};

/// Marks a child of a `LinearLayout` that takes a share of the room its siblings leave along the axis.
class LayoutFill final : public Component {
 public:
  struct Settings {
    float weight = 1;
  };

  explicit LayoutFill(Settings settings) : Weight(settings.weight) {}

  float Weight;
};

/// Sets its node's active children out in a column from the top, or in a row from the left. Along the axis a child
/// takes the room of its own layout when that fits, of its label's text, of its `LayoutFill` share, or else its size.
/// It lays out again when it is enabled and after each update, inner layouts first.
class LinearLayout final : public Component {
 public:
  struct Settings {
    Axis axis = Axis::Vertical;
    float spacing = 0;
    Padding padding;
    bool stretch = true;     ///< Children span the width of a column or the height of a row.
    float align = 0.5f;      ///< Where children that do not stretch sit across: 0 left or bottom, 1 right or top.
    bool fit = true;         ///< The node grows or shrinks to its children along the axis, unless it is stretched so.
    bool fitAcross = false;  ///< And to its widest (or tallest) child across.
  };

  explicit LinearLayout(Settings settings) : _settings(settings) {}

  /// Lays out this node and the layouts below it now.
  void Arrange();

  const Settings& GetSettings() const { return _settings; }

 private:
  void OnEnable() override { Arrange(); }
  void OnLateUpdate() override;

  Settings _settings;
};

/// A widget with a layout.
LinearLayout& AddLinearLayout(Node& parent, std::string name, const Placement& placement,
                              const LinearLayout::Settings& settings = {});

}  // namespace zestivo
