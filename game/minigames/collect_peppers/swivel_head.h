#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace zestivo::collect_peppers {

/// On the broom, which snaps to each new heading: swings the head round after it, as on a swivel mop, and makes the
/// model lean into the stroke.
class SwivelHead final : public Component {
 public:
  struct Settings {
    Ref<RigidBody> body;
    Ref<Node> bristles;  ///< Carries the colliders.
    Ref<Node> model;
  };

  explicit SwivelHead(const Settings& settings) : _settings(settings) {}

 private:
  void OnStart() override { _placeBefore = _settings.body->Position(); }
  void OnFixedUpdate() override;
  void OnLateUpdate() override;

  Settings _settings;
  Quat _heading = kNoRotation;
  Quat _headingBefore = kNoRotation;
  Vec3 _placeBefore = kZero;
  float _effort = 0;
};

}  // namespace zestivo::collect_peppers
