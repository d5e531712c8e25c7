#pragma once

#include "engine/render/painting/paintable_surface.h"

namespace zestivo {

/// Paints every live `PaintableSurface` around a point. Whoever owns it decides where and when.
class SpherePainter final : public Component {
 public:
  struct Settings {
    float radius = 0.5f;  ///< In the world.
    Color color = kWhite;
    TexturePtr blendTexture;  ///< See `Dab::texture`.
  };

  explicit SpherePainter(Settings settings) : Brush(std::move(settings)) {}

  void PaintAt(Vec3 point, float opacity = 1) const {
    const Dab dab{point, Brush.radius, opacity, Brush.color, Brush.blendTexture};
    PaintableSurface::Live().ForEach([&](PaintableSurface& surface) { surface.Apply(dab); });
  }

  Settings Brush;
};

}  // namespace zestivo
