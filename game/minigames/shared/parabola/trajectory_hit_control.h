#pragma once

#include <functional>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace zestivo {

/// On a guide dot, beside its trigger: knows whether the dot lies in the target.
class TrajectoryHitControl final : public Component, public ContactListener {
 public:
  struct Settings {
    std::function<bool(const Collider&)> isTarget;
  };

  explicit TrajectoryHitControl(Settings settings) : _isTarget(std::move(settings.isTarget)) {}

  bool HitCharacter = false;

 private:
  void OnTriggerEnter(Collider& other) override {
    if (_isTarget(other)) HitCharacter = true;
  }
  void OnTriggerExit(Collider& other) override {
    if (_isTarget(other)) HitCharacter = false;
  }

  std::function<bool(const Collider&)> _isTarget;
};

}  // namespace zestivo
