/*
 * Drives the head from drags and turns contacts into sucked and counted peppers. Initialize
 * connects the input and Deactivate cuts it off again, and between them isStarted gates both
 * dragging and sucking. Positions are local to the parent, so y and z here are the parent's axes
 * and not the world's.
 */
#include "game/minigames/harvest_pepper/harvest_vacuum_controller.h"

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/harvest_pepper/harvest_crate_behaviour.h"
#include "game/minigames/harvest_pepper/harvest_pepper_behaviour.h"

namespace zestivo::harvest_pepper {

HarvestVacuumController::HarvestVacuumController(const Settings& settings)
    : MaxY(settings.maxY),
      MaxZ(settings.maxZ),
      MinY(settings.minY),
      MinZ(settings.minZ),
      _smooth(settings.smooth),
      _stepSize(settings.stepSize),
      _vacuumTargetFirst(settings.vacuumTargetFirst),
      _vacuumTargetLast(settings.vacuumTargetLast),
      _harvestInputController(settings.harvestInputController),
      _particle(settings.particle) {}

void HarvestVacuumController::Initialize() {
  _harvestInputController->OnDrag.Connect(this, &HarvestVacuumController::OnObjectDragged);
  _harvestInputController->OnSelected.Connect(this, &HarvestVacuumController::OnObjectSelected);
  _harvestInputController->OnRelease.Connect(this, &HarvestVacuumController::OnObjectRelease);
  _targetMovementPosition = GetNode().LocalPosition();
}

void HarvestVacuumController::Deactivate() {
  isStarted = false;
  _particle->SetActive(false);
  _harvestInputController->OnDrag.Disconnect(this, &HarvestVacuumController::OnObjectDragged);
  _harvestInputController->OnSelected.Disconnect(this, &HarvestVacuumController::OnObjectSelected);
  _harvestInputController->OnRelease.Disconnect(this, &HarvestVacuumController::OnObjectRelease);
  Node& head = GetNode();
  // The head first draws back by 1 and then sweeps out to five times its upper bound. Under the
  // turned gantry, local y is sideways in the world.
  Tween::MoveLocalY(head, head.LocalPosition().y - 1, 0.5f).OnComplete([this, &head] {
    Tween::MoveLocalY(head, MaxY * 5, 0.8f);
  });
}

void HarvestVacuumController::OnObjectSelected(Vec3) {
  _particle->SetActive(true);
  isStarted = true;
  VibrationManager::Vibrate(HapticKind::HeavyImpact);
}

void HarvestVacuumController::OnObjectRelease() {
  VibrationManager::Vibrate(HapticKind::MediumImpact);
  isStarted = false;
  _particle->SetActive(false);
}

void HarvestVacuumController::OnObjectDragged(Vec3 delta, float) {
  if (!isStarted) return;
  Node& head = GetNode();
  const Vec3 p = head.LocalPosition();
  // With a step of 0.0125, a drag of 40 pixels in y takes 0.5 off z.
  float z = p.z - delta.y * _stepSize;
  // In this order, so that bounds given the wrong way round still hold the head between them.
  if (z < MaxZ) {
    z = MaxZ;
  } else if (z > MinZ) {
    z = MinZ;
  }
  _targetMovementPosition = {p.x, std::min(std::max(p.y + delta.x * _stepSize, MinY), MaxY), z};
  // At 60 frames a second and a smooth of 240 this is 4, clamped to 1, so the head reaches the
  // target at once. With a small smooth the rest of the step is lost, because the next drag starts
  // from the head and not from the old target.
  const float t = std::clamp(Time::Delta() * _smooth, 0.0f, 1.0f);
  head.SetLocalPosition(p + (_targetMovementPosition - p) * t);
}

void HarvestVacuumController::OnTriggerEnter(Collider& other) {
  auto* pepper = other.GetNode().Find<HarvestPepperBehaviour>();
  if (!pepper || pepper->IsVacuumed || !isStarted) return;
  VibrationManager::Vibrate(HapticKind::SoftImpact);
  pepper->IsVacuumed = true;
  pepper->VacuumPepper(*_vacuumTargetFirst, *_vacuumTargetLast);
  // Raised before counting, because the last pepper's count can complete the level and run
  // Deactivate before OnPepperFall returns.
  Sucked.Raise(pepper->GetNode());
  // Counted on entering the hose, so the flag stops the crate's trigger from counting the same
  // pepper when it lands. A pepper the ground has already counted is sucked up but adds nothing.
  if (!pepper->IsOnCrate) {
    pepper->IsOnCrate = true;
    pepper->ParentCrate()->OnPepperFall();
  }
}

}  // namespace zestivo::harvest_pepper
