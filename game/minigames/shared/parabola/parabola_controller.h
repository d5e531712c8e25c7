#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "game/minigames/shared/parabola/parabola_fly.h"
#include "game/minigames/shared/parabola/trajectory_hit_control.h"

namespace zestivo {

/// Flies its node along a path of arcs, and shows the path beforehand as a row of dots that turn green when one of them
/// lies in the target. The path's points may move at any time. Nothing may be called before it has started.
class ParabolaController final : public Component {
 public:
  struct Settings {
    Ref<Node> parabolaRoot;  ///< See `ParabolaFly`.
    bool autostart = true;
    int parabolaPointCount = 0;
    /// A dot, with a renderer and a trigger on the same node. The dots are hidden until `ActivateGuideObjects`.
    Template<TrajectoryHitControl> parabolaPointObject;
    Material normalMaterial;
    Material greenMaterial;
  };

  explicit ParabolaController(Settings settings) : _settings(std::move(settings)) {}

  /// Starts a flight from the first point.
  void FollowParabola();
  /// The flight ends in the next frame.
  void StopFollow() { _animationTime = kIdle; }
  void ActivateGuideObjects(bool active);
  void RefreshTransforms() { _parabolaFly.value().RefreshTransforms(); }

  Vec3 GetPositionAtTime(float seconds) const { return _parabolaFly.value().GetPositionAtTime(seconds); }
  float GetDuration() const { return _parabolaFly.value().GetDuration(); }
  const std::vector<Ref<Node>>& getPoints() const { return _parabolaFly.value().Points; }
  bool IsGreen() const { return _materialGreen; }

  bool Animation = false;    ///< A flight is running.
  bool nextParbola = false;  ///< For the one frame in which the flight passed into the next arc.

 private:
  static constexpr float kIdle = std::numeric_limits<float>::max();

  void OnStart() override;
  void OnUpdate() override;
  void ShowHit();
  void Fly();
  void PlaceDots();

  Settings _settings;
  std::optional<ParabolaFly> _parabolaFly;
  std::vector<Ref<TrajectoryHitControl>> _trajectoryHitControls;
  float _animationTime = kIdle;
  bool _materialGreen = false;
};

}  // namespace zestivo
