#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/core/geometry.h"
#include "engine/render/painting/sphere_painter.h"

namespace zestivo::hot_paint {

/// Lays paint on while the spray is running. It lands right behind the node as the player sees it, however the can is
/// tilted, so that it follows the finger evenly.
class SprayJet final : public Component {
 public:
  struct Settings {
    Ref<SpherePainter> painter;
    Ref<ParticleEmitter> particles;  ///< They are aimed at the spot.
    Ref<Node> face;                  ///< The paint lands in its xy plane.
    Ref<Node> eye;
    float flow = 10;  ///< In the middle, two thirds of what is bare are covered in 1 / flow seconds.
  };

  explicit SprayJet(const Settings& settings) : _settings(settings) {}

  bool IsSpraying() const { return _settings.particles->IsLive() && _settings.particles->IsEmitting(); }
  /// Where the paint lands, or would.
  Vec3 Spot() const;

 private:
  void OnLateUpdate() override;

  Settings _settings;
};

}  // namespace zestivo::hot_paint
