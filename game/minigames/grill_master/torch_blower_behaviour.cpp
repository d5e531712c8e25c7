/*
 * Turns presses and contacts into heat. A press lights the flame and enables the collider, whose
 * contacts with the food resume or pause a single tween of its colour; a release stops everything.
 * When the tween completes, the brush turns to char and the done signal goes out, and releases
 * from then on also tell the watcher that painting has ended.
 */
#include "game/minigames/grill_master/torch_blower_behaviour.h"

#include "engine/physics/collider.h"

namespace zestivo::grill_master {

void TorchBlowerBehaviour::OnCreate() {
  _settings.inputManager->OnSelected.Connect(this, &TorchBlowerBehaviour::OnSelected);
  _settings.inputManager->OnReleased.Connect(this, &TorchBlowerBehaviour::OnReleased);
}

void TorchBlowerBehaviour::OnStart() {
  // Must be read before the tween changes the material, as Doneness measures from this colour.
  _materialColor = _settings.renderer->Materials.at(0).color;
  const auto tint = [this](Color color) { _settings.renderer->Materials.at(0).color = color; };
  // Created paused, so only contact time counts: two seconds, a break and three more seconds
  // finish the food.
  _grillTween = Tween::Value(*this, _materialColor, kDone, kGrillSeconds, tint)
                    .OnComplete(this, &TorchBlowerBehaviour::OnGrillTweenComplete)
                    .Pause();
}

void TorchBlowerBehaviour::Dispose() {
  _settings.inputManager->OnSelected.Disconnect(this, &TorchBlowerBehaviour::OnSelected);
  _settings.inputManager->OnReleased.Disconnect(this, &TorchBlowerBehaviour::OnReleased);
}

void TorchBlowerBehaviour::OnSelected() {
  _settings.torch->SetEmitting(true);
  _settings.collider->SetEnabled(true);
}

void TorchBlowerBehaviour::OnReleased() {
  if (_grillFinished) _settings.changeCounter->HandlePaintEnd();
  _settings.torch->SetEmitting(false);
  // A disabled collider leaves its contacts without a word, so the heat stops here.
  _settings.collider->SetEnabled(false);
  ControlFireSmoke(false);
  _grillTween.Pause();
  _isGrilling = false;
}

void TorchBlowerBehaviour::StartGrill() {
  // Done food is not heated again, though a new contact still starts the smoke.
  if (_grillFinished) return;
  _grillTween.Resume();
  _isGrilling = true;
}

void TorchBlowerBehaviour::StopGrill() {
  _grillTween.Pause();
  _isGrilling = false;
}

void TorchBlowerBehaviour::ControlFireSmoke(bool on) {
  for (const Ref<ParticleEmitter>& smoke : _settings.fireSmokes) smoke->SetEmitting(on);
}

void TorchBlowerBehaviour::OnTriggerEnter(Collider& other) {
  if (other.GetNode().Tag() != kFoodTag) return;
  StartGrill();
  ControlFireSmoke(true);
}

void TorchBlowerBehaviour::OnTriggerExit(Collider& other) {
  if (other.GetNode().Tag() != kFoodTag) return;
  StopGrill();
  ControlFireSmoke(false);
}

// Projects the colour change so far onto the whole way to done. From green (0, 1, 0) to red, (0.5,
// 0.5, 0) gives 1 / 2 = 0.5. If the start colour equals the done colour the way has no length, and
// the result is 0 until the tween completes.
float TorchBlowerBehaviour::Doneness() const {
  if (_grillFinished) return 1;
  const Color now = _settings.renderer->Materials.at(0).color;
  const Vec3 way = Vec3(kDone.r, kDone.g, kDone.b) - Vec3(_materialColor.r, _materialColor.g, _materialColor.b);
  const Vec3 gone = Vec3(now.r, now.g, now.b) - Vec3(_materialColor.r, _materialColor.g, _materialColor.b);
  const float length = glm::dot(way, way);
  return length > 0 ? Clamp01(glm::dot(gone, way) / length) : 0;
}

void TorchBlowerBehaviour::OnGrillTweenComplete() {
  _grillFinished = true;
  _isGrilling = false;
  // The flags and the brush change before the signal, so its listeners already find the food done.
  _settings.painter->Brush.color = kChar;
  GrillFinished.Raise();
}

}  // namespace zestivo::grill_master
