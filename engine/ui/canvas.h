#pragma once

#include <optional>

#include "engine/input/hit_test.h"
#include "engine/render/draw_list.h"
#include "engine/ui/widget.h"

namespace zestivo {

/// Shows the widgets on and below its node, and lets them be touched. The outermost canvas covers the screen wherever
/// its node hangs in the scene. Disabling a canvas hides all below it, while their components keep running.
class Canvas final : public Component, private ScreenLayer, private HitLayer {
 public:
  static constexpr int kDefaultOrder = 10;
  /// Above every other canvas.
  static constexpr int kDialogOrder = 40000;

  struct Settings {
    /// Its place in the stack of cameras and canvases; of equals, the one enabled last is on top. A canvas inside
    /// another needs none: it then stays in its place among its siblings, and is only a switch.
    std::optional<int> order;
  };

  explicit Canvas(Settings settings) : SortingOrder(settings.order) {}

  std::optional<int> SortingOrder;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int Order() const override { return SortingOrder.value_or(kDefaultOrder); }
  int HitOrder() const override { return Order(); }
  void Draw(DrawList& list) override;
  PointerHit HitAt(Vec2 point) const override;

  bool IsOwnLayer() const;
};

/// A new child that fills its parent, or the screen, and has a `Canvas`.
Node& AddCanvas(Node& parent, std::string name, std::optional<int> order = std::nullopt);

}  // namespace zestivo
