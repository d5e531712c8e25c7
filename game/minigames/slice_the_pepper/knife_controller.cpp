/*
 * Eases the knife's node between two heights and turns a trigger contact into a cut. OnClick and
 * OnReleased set the state that OnUpdate reads each frame to choose Descend or Rise. Contact with
 * a sliceable sets `_isSliced` and Rise clears it near the top, so a knife pressed again halfway
 * up cannot cut twice.
 */
#include "game/minigames/slice_the_pepper/knife_controller.h"

#include "engine/core/time.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/slice_the_pepper/tags.h"

namespace zestivo::slice_the_pepper {
namespace {

constexpr float kDescentRate = 3.5f;
constexpr float kRiseRate = 7;
constexpr float kAtBottom = 0.01f;
constexpr float kAtTop = 0.06f;

}  // namespace

void KnifeController::OnClick() {
  _onClick = true;
  VibrationManager::Vibrate(HapticKind::HeavyImpact);
}

void KnifeController::OnReleased() {
  _onClick = false;
  _speed = _initialSpeed;
}

void KnifeController::OnStart() {
  if (!_transform) _transform = GetNode();
  _upperBorder = _transform->Position();
  _lowerBorder = _upperBorder + kDown * kStroke;
}

void KnifeController::OnUpdate() { _onClick ? Descend() : Rise(); }

void KnifeController::Descend() {
  const Vec3 position = _transform->Position();
  if (glm::distance(position, _lowerBorder) < kAtBottom) {
    _onClick = false;
  } else if (_transform->LocalPosition().y <= kHoldHeight) {
    // Speed 0 holds the knife here while the press lasts; OnReleased has to restore it before Rise
    // can move.
    _speed = 0;
  } else {
    _transform->SetPosition(Lerp(position, _lowerBorder, Time::Delta() * _speed * kDescentRate));
  }
}

void KnifeController::Rise() {
  const Vec3 position = _transform->Position();
  if (glm::distance(position, _upperBorder) < kAtTop) _isSliced = false;
  // At speed 6 the factor is 42 a second, so without the clamp a frame longer than 1/42 s would
  // overshoot the top.
  _transform->SetPosition(Lerp(position, _upperBorder, Clamp01(Time::Delta() * _speed * kRiseRate)));
}

void KnifeController::OnTriggerEnter(Collider& other) {
  // The tag is tested first, so that touching something else does not use up the stroke.
  if (other.GetNode().Tag() != kSliceableTag || std::exchange(_isSliced, true)) return;
  auto& vegetable = other.GetNode().Get<Vegetable>();
  const Plane plane{SliceHandler->CutPlane->Position(), SliceHandler->CutPlane->Up()};
  // Read before the slice, which destroys a vegetable that it cuts.
  const Vec3 center = other.WorldBounds().Center();

  SliceHandler->CrossMaterial = vegetable.CrossSection;
  vegetable.IsSliced = true;
  SliceHandler->Slice();
  // A blade that only grazed the vegetable leaves it whole.
  if (!other.IsLive()) Cut.Raise(vegetable, center - plane.normal * plane.SignedDistance(center));
}

}  // namespace zestivo::slice_the_pepper
