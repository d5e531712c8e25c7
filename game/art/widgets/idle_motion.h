#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace zestivo::art {

/// Keeps a widget gently moving about the place it was given, on unscaled time. It writes only the properties it is
/// asked to move, so put it on a node where nothing else animates those.
class IdleMotion final : public Component {
 public:
  struct Settings {
    float period = 2;  ///< Seconds for one pulse, bob or sway.
    float phase = 0;   ///< As a share of the period.
    float pulse = 0;   ///< Share of the scale, either way.
    float bob = 0;     ///< Screen units, up and down.
    float sway = 0;    ///< Degrees, either way.
    float spin = 0;    ///< Degrees a second, anticlockwise.
  };

  explicit IdleMotion(Settings settings) : _settings(settings) {}

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Settings _settings;
  Vec3 _position{};
  Vec3 _scale{};
  float _angle = 0;
};

}  // namespace zestivo::art
