/*
 * Runs a colour tween as the healing clock: finishing it marks the cell healed, and stopping early
 * cancels it and restores the sick colour.
 */
#include "game/minigames/microscope_search/sick_pepper_cell.h"

#include "engine/animation/tween.h"
#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::microscope_search {

void SickPepperCell::StartHeal() {
  if (HealFinished) return;
  VibrationManager::Vibrate(HapticKind::HeavyImpact);
  VibrationManager::ContinuousHaptic(0.4f, 0.4f, 1.35f);
  Tween::CancelAll(GetNode());
  HealingTween();
}

void SickPepperCell::HealingTween() {
  Tween::Value(*this, _materialColor, kHealed, kHealSeconds, [this](Color color) {
    Material().color = color;
  }).OnComplete([this] {
    VibrationManager::Vibrate(HapticKind::Success);
    VibrationManager::StopContinuousHaptic();
    // Set before the signal, so a listener that calls StopHeal finds the cell healed and changes
    // nothing.
    HealFinished = true;
    OnHealFinished.Raise();
  });
}

void SickPepperCell::StopHeal() {
  if (HealFinished) return;
  Tween::CancelAll(GetNode());
  VibrationManager::Vibrate(HapticKind::SoftImpact);
  VibrationManager::StopContinuousHaptic();
  // HealingTween starts from this field, so it is reset along with the material.
  _materialColor = kSick;
  Material().color = _materialColor;
}

}  // namespace zestivo::microscope_search
