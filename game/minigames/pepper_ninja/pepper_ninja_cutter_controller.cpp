/*
 * Moves the blade with the finger and turns its contacts into cuts. The input's signals drive
 * Touch, Drag and Release; Drag raises IsDragging once the blade has gone far enough, and the
 * trigger cuts only while that flag is up. A contact first picks the material of the cut faces by
 * tag, then has the slicer cut, and raises Cut if a whole pepper was put out of play. Deactivate
 * undoes the connections that Initialize makes, so the two belong in pairs.
 */
#include "game/minigames/pepper_ninja/pepper_ninja_cutter_controller.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/pepper_ninja/pepper_ninja_pepper_behaviour.h"

namespace zestivo::pepper_ninja {

PepperNinjaCutterController::PepperNinjaCutterController(Settings settings)
    : MaxY(settings.maxY),
      MaxX(settings.maxX),
      MinY(settings.minY),
      MinX(settings.minX),
      _settings(std::move(settings)) {}

void PepperNinjaCutterController::Initialize() {
  _targetMovementPosition = GetNode().LocalPosition();
  PepperNinjaInputManager& input = *_settings.pepperNinjaInputManager;
  input.OnDrag.Connect(this, &PepperNinjaCutterController::Drag);
  input.OnRelease.Connect(this, &PepperNinjaCutterController::Release);
  input.OnSelected.Connect(this, &PepperNinjaCutterController::Touch);
}

void PepperNinjaCutterController::Deactivate() {
  _settings.shiningBlade->SetActive(false);
  PepperNinjaInputManager& input = *_settings.pepperNinjaInputManager;
  input.OnDrag.Disconnect(this, &PepperNinjaCutterController::Drag);
  input.OnRelease.Disconnect(this, &PepperNinjaCutterController::Release);
  input.OnSelected.Disconnect(this, &PepperNinjaCutterController::Touch);
  if (_continuousPlaying) VibrationManager::StopContinuousHaptic();
}

void PepperNinjaCutterController::Touch(Vec3) {
  VibrationManager::Vibrate(HapticKind::HeavyImpact);
  // Strokes are measured from the blade's own place, not from the finger's.
  _lastTouch = GetNode().LocalPosition();
  _settings.shiningBlade->SetActive(true);
}

void PepperNinjaCutterController::Drag(Vec3 delta) {
  const float length = glm::length(delta);
  _settings.pepperNinjaSliceHandler->GetNode().TurnLocally({0, 0, length});

  // Nothing starts a continuous haptic, so this stays idle; it is kept for one that does.
  if (_continuousPlaying) {
    posY = std::min(length == 0 ? 1 : length, 30.0f);
    VibrationManager::UpdateContinuousHaptic(0.2f, 0.7f / (30 / posY));
  }

  Node& node = GetNode();
  const Vec3 p = node.LocalPosition();
  const float step = _settings.stepSize;
  _targetMovementPosition = {std::clamp(p.x + delta.x * step, MinX, MaxX), std::clamp(p.y + delta.y * step, MinY, MaxY),
                             p.z};
  // Each drag covers a share of the way to its goal: with stepSize 0.1, smooth 1 and a frame of
  // 0.02 s, a drag of 10 sets the goal 1 unit off, within the limits, and moves the blade 0.02.
  // The share is held at 1, so a long frame cannot overshoot.
  const float t = Clamp01(Time::Delta() * _settings.smooth);
  const Vec3 moved = p + (_targetMovementPosition - p) * t;
  node.SetLocalPosition(moved);
  if (glm::distance(moved, _lastTouch) >= kStrokeLength) {
    // The mark follows the blade, so what counts is the straight distance from the last mark, not
    // the length of the path.
    _lastTouch = moved;
    IsDragging = true;
  }
}

void PepperNinjaCutterController::Release() {
  _settings.shiningBlade->SetActive(false);
  IsDragging = false;
  VibrationManager::Vibrate(HapticKind::MediumImpact);
  _continuousPlaying = false;
  VibrationManager::StopContinuousHaptic();
}

// Sets the slicer's material as it answers, so it has to run before Slice. An unknown tag leaves
// the material as it was.
bool PepperNinjaCutterController::CompareObjTag(const std::string& tag) {
  const Material* material = tag == "Sliceable_Red"      ? &_settings.red
                             : tag == "Sliceable_Green"  ? &_settings.green
                             : tag == "Sliceable_Yellow" ? &_settings.yellow
                             : tag == "Sliceable_Purple" ? &_settings.purple
                                                         : nullptr;
  if (!material) return false;
  _settings.pepperNinjaSliceHandler->CrossMaterial = *material;
  return true;
}

void PepperNinjaCutterController::OnTriggerEnter(Collider& other) {
  const std::string tag = other.GetNode().Tag();
  if (!CompareObjTag(tag) || !IsDragging) return;
  // Lowered before the cut, so that one stroke does not cut twice: Drag has to raise it again
  // first.
  IsDragging = false;
  PepperNinjaSliceHandler& slicer = *_settings.pepperNinjaSliceHandler;
  auto* pepper = other.GetNode().Find<PepperNinjaPepperBehaviour>();
  // A sliceable that is no whole pepper is cut without raising Cut.
  if (!pepper) {
    VibrationManager::Vibrate(HapticKind::RigidImpact);
    slicer.Slice(tag);
    return;
  }

  // Set before the slice, because a pepper that is deactivated raises OnDisabled, and the sensei
  // tells a cut from a miss by this flag. The animator is stopped so that it does not carry the
  // pepper on meanwhile.
  pepper->AlreadyCut = true;
  pepper->HandleAnimActivation(false);
  const bool found = slicer.Slice(tag);
  if (found) VibrationManager::Vibrate(HapticKind::RigidImpact);
  // The slicer answers for whatever lay near its plane, which need not have been this pepper: one that is still
  // whole flies on, and can be cut by the next stroke.
  if (!found || pepper->GetNode().IsActive()) {
    pepper->HandleAnimActivation(true);
    pepper->AlreadyCut = false;
  } else {
    Cut.Raise();
  }
}

}  // namespace zestivo::pepper_ninja
