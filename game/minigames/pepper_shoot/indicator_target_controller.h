#pragma once

#include "engine/render/mesh_renderer.h"

namespace zestivo::pepper_shoot {

class DuckBehaviour;

/// The crosshair. It chases the point that the cannon aims at, across a plane that faces the stand, and turns green
/// while a duck is straight ahead of it.
class IndicatorTargetController final : public Component {
 public:
  static constexpr float kRayLength = 8;
  static constexpr float kSmoothTime = 0.08f;

  struct Settings {
    Color redCross;
    Color greenCross;
    Ref<MeshRenderer> crossHair;
    Ref<Node> crosshairFollowTransform;
  };

  explicit IndicatorTargetController(const Settings& settings) : _settings(settings) {}

  void Initialize();

  bool IsItGreen() const { return isItGreen; }
  /// Null when no duck is under the crosshair.
  DuckBehaviour* DuckOnTarget() const { return _duckOnTarget.Get(); }

 private:
  void OnLateUpdate() override;
  void Look();
  void Paint(Color color);

  Settings _settings;
  Vec3 _targetPosition{};
  Vec3 _velocity{};
  Ref<DuckBehaviour> _duckOnTarget;
  bool _duckInVision = false;
  bool isItGreen = false;
};

}  // namespace zestivo::pepper_shoot
