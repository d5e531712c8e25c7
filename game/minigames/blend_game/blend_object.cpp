/*
 * Turns one cut into a shrinking food and a rising liquid. Blend stores the new percent first,
 * because BlendOwn and BlendLiquid both read it, and each of them then replaces its own running
 * tween. A cut that leaves less than 1.1 also reports the food as finished, but only after the
 * tweens' length, so that the last shrink can play out.
 */
#include "game/minigames/blend_game/blend_object.h"

#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/blend_game/blend_game_controller.h"

namespace zestivo::blend_game {
namespace {

/// A part that leaves less than this ends the food.
constexpr float kUsedUp = 1.1f;
constexpr float kHapticIntensity = 1;
constexpr float kHapticSharpness = 0.02f;

/// Tweens the renderer's first weight from where it is to `to`, given in percent.
Tween TweenWeight(Component& owner, const Tween& running, Ref<MeshRenderer> renderer, float to, float seconds) {
  running.Cancel();
  // Read after the cancel, so a cut that lands during a tween goes on from the amount then shown.
  const float from = renderer->BlendWeight(0) * BlendObject::kWeightScale;
  return Tween::Value(owner, from, to, seconds,
                      [renderer](float weight) { renderer->SetBlendWeight(0, weight / BlendObject::kWeightScale); });
}

}  // namespace

void BlendObject::Blend(float percent) {
  BlendGameController& controller = *BlendGameController::Instance;
  // The first cut looks up the liquid and shows it; BlendLiquid needs it set.
  if (!_liquidMeshRenderer) {
    _liquidMeshRenderer = controller.GetLiquidBlendShape(_objectId);
    _liquidMeshRenderer->GetNode().SetActive(true);
    controller.ActivateParticleObjects(_objectId);
  }
  _targetBlendValue = percent;
  controller.OnBlend();
  BlendOwn();
  BlendLiquid();
  VibrationManager::ContinuousHaptic(kHapticIntensity, kHapticSharpness, _blendPieceTime);
  if (percent < kUsedUp) {
    Tween::After(*this, _blendPieceTime, [] { BlendGameController::Instance->OnBlendObjectFinish(); });
  }
  Blended.Raise(percent);
}

void BlendObject::BlendOwn() {
  _blendTween = TweenWeight(*this, _blendTween, _skinnedMeshRenderer, _targetBlendValue, _blendPieceTime);
}

void BlendObject::BlendLiquid() {
  // With a liquid target of 60, a cut to 70 percent gives (100 - 70) * 60 / 100 = 18.
  const float level = (kWeightScale - _targetBlendValue) * _liquidTargetBlendValue / kWeightScale;
  _liquidTween = TweenWeight(*this, _liquidTween, _liquidMeshRenderer, level, _blendPieceTime);
}

}  // namespace zestivo::blend_game
