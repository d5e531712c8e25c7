#pragma once

#include "engine/animation/ribbon.h"
#include "engine/animation/visual_effect.h"
#include "engine/core/time.h"

namespace zestivo {

/// A band that its node leaves behind in the world. It scales with the node, and starts afresh when enabled.
class Trail final : public VisualEffect {
 public:
  struct Settings {
    TrailStyle style;
    Timeline timeline = Timeline::Game;
  };

  explicit Trail(Settings settings) : Style(std::move(settings.style)), _timeline(settings.timeline) {}

  /// Call it after a jump, so that no band joins the two places.
  void Clear() { _ribbon.Clear(); }

  TrailStyle Style;

 private:
  void OnDisable() override;
  void Advance() override;
  void Draw(FrameGeometry& geometry) override { _ribbon.Draw(geometry, Style, Mat4(1), NodeScale(), kWhite); }

  Timeline _timeline;
  Ribbon _ribbon;
};

}  // namespace zestivo
