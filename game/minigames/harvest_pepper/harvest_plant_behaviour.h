#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/node.h"

namespace zestivo::harvest_pepper {

/// A pepper plant that bends towards the running vacuum, and straightens again when it has gone.
class HarvestPlantBehaviour final : public Component, public ContactListener {
 public:
  struct Settings {
    Ref<Animator> animator;
  };

  static constexpr const char* kSpeed = "Speed";
  static constexpr const char* kBending = "Bending";

  explicit HarvestPlantBehaviour(const Settings& settings) : _animator(settings.animator) {}

  bool IsCompleted = false;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Animator> _animator;
};

}  // namespace zestivo::harvest_pepper
