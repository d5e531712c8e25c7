#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/node.h"
#include "game/minigames/harvest_pepper/harvest_input_controller.h"

namespace zestivo::harvest_pepper {

/// The vacuum head. It runs while a finger is down, follows the drags within its bounds, and sucks up every pepper
/// that comes into it while it runs. A pepper that is already inside when the finger goes down is not taken until it
/// comes in again.
class HarvestVacuumController final : public Component, public ContactListener {
 public:
  struct Settings {
    /// `MaxZ` is the lower bound of z and `MinZ` the upper one, and they are applied in that order.
    float maxY = 1, maxZ = -1, minY = -1, minZ = 1;
    float smooth = 1;
    float stepSize = 0.1f;  ///< World units per pixel of drag.
    Ref<Node> vacuumTargetFirst;
    Ref<Node> vacuumTargetLast;
    Ref<HarvestInputController> harvestInputController;
    Ref<Node> particle;
  };

  explicit HarvestVacuumController(const Settings& settings);

  void Initialize();
  void Deactivate();
  void OnObjectSelected(Vec3 position);
  void OnObjectDragged(Vec3 delta, float screenY);
  void OnObjectRelease();

  Vec3 TargetMovementPosition() const { return _targetMovementPosition; }
  float StepSize() const { return _stepSize; }

  float MaxY, MaxZ, MinY, MinZ;
  bool isStarted = false;

  /// As it sucks a pepper up.
  Signal<Node&> Sucked;

 private:
  void OnTriggerEnter(Collider& other) override;

  Vec3 _targetMovementPosition{};
  float _smooth;
  float _stepSize;
  Ref<Node> _vacuumTargetFirst;
  Ref<Node> _vacuumTargetLast;
  Ref<HarvestInputController> _harvestInputController;
  Ref<Node> _particle;
};

}  // namespace zestivo::harvest_pepper
