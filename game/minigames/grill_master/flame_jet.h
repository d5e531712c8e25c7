#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/render/painting/sphere_painter.h"

namespace zestivo::grill_master {

/// Where the torch's fire lands. The tip sits on whatever solid lies behind the aim as the player sees it, within the
/// flame's reach, so that the flame follows the finger over the food; while the flame burns, the painter works there.
class FlameJet final : public Component {
 public:
  struct Settings {
    Ref<ParticleEmitter> flame;  ///< It is turned to the tip.
    Ref<Node> aim;               ///< A little ahead of the nozzle.
    Ref<Node> tip;               ///< Carries the collider of the heat.
    Ref<Node> eye;
    Ref<SpherePainter> painter;
    float reach = 3;  ///< In the world, from the aim.
    float flow = 4;   ///< In the middle of a mark, two thirds of the way to the paint in 1 / flow seconds.
  };

  explicit FlameJet(const Settings& settings) : _settings(settings) {}

  bool IsBurning() const { return _settings.flame->IsLive() && _settings.flame->IsEmitting(); }
  /// Whether the tip lies on a solid.
  bool Lands() const { return _lands; }
  const Node& Aim() const { return *_settings.aim; }
  Node& Tip() const { return *_settings.tip; }

 private:
  void OnStart() override { Aim(); }
  void OnLateUpdate() override;
  void Aim();

  Settings _settings;
  bool _lands = false;
};

}  // namespace zestivo::grill_master
