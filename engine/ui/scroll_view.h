#pragma once

#include "engine/core/signal.h"
#include "engine/input/touches.h"
#include "engine/ui/control.h"
#include "engine/ui/widget.h"

namespace zestivo {

/// Shows a part of a content widget that may be larger than its own, clipped to its rectangle. A finger that lands
/// anywhere on it, its buttons included, drags the content; once it has moved a little it leaves the button. Let go
/// while moving, the content runs on and slows down. It stops at the ends.
class ScrollView final : public Control {
 public:
  struct Settings {
    Ref<Widget> content;  ///< Its top left corner starts at the view's. `AddScrollView` makes one.
    bool vertical = true;
    bool horizontal = false;
    float deceleration = 0.135f;  ///< The share of a fling's speed that is left after a second.
    bool interactable = true;
  };

  /// How far a finger moves before it scrolls rather than presses.
  static constexpr float kSlop = 24;

  explicit ScrollView(Settings settings) : Control(settings.interactable), _settings(std::move(settings)) {}

  Widget& Content() const { return *_settings.content; }
  /// How far the content has been moved: x to the left, y upwards, from 0 to `Range`.
  Vec2 Offset() const { return _offset; }
  /// Kept within the range. Stops a fling.
  void SetOffset(Vec2 offset);
  /// How much larger than the view the content is.
  Vec2 Range() const;
  Vec2 Velocity() const { return _velocity; }
  bool IsDragged() const { return _finger.has_value(); }

  /// Raised with the offset whenever it changes.
  Signal<Vec2> Scrolled;

 private:
  void OnDisable() override;
  void OnUpdate() override;

  void Follow(const Touch& touch);
  void Coast();
  void MoveTo(Vec2 offset);

  Settings _settings;
  Vec2 _offset{0, 0};
  Vec2 _velocity{0, 0};  ///< In units a second, like the offset.
  std::optional<int> _finger;
  float _travel = 0;
};

struct ScrollViewParts {
  ScrollView& view;
  Node& content;
};

/// A clipping view with an empty content as wide as itself, which scrolls upwards. Give the content its height, or a
/// `LinearLayout` that fits it.
ScrollViewParts AddScrollView(Node& parent, std::string name, Placement placement, ScrollView::Settings settings = {});

}  // namespace zestivo
