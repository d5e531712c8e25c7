#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/painting/sphere_painter.h"

namespace zestivo::magic_pepper {

/// Where a drop of the potion meets the pepper, the pepper takes the magic's colours.
class Enchantment final : public Component {
 public:
  struct Settings {
    Ref<ParticleEmitter> stream;
    Ref<Collider> pepper;
    Ref<SpherePainter> painter;
    float opacity = 0.2f;  ///< Of each drop's dab.
  };

  explicit Enchantment(const Settings& settings) : _settings(settings) {}

  /// Each drop that lands, on the pepper or not, with the point in the world and whether it was the pepper.
  Signal<Vec3, bool> Landed;

 private:
  void OnStart() override { _settings.stream->Collided.Connect(this, &Enchantment::OnHit); }
  void OnHit(Collider& hit, Vec3 point);

  Settings _settings;
};

}  // namespace zestivo::magic_pepper
