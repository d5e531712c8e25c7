/*
 * Applies each eaten item to the gauge and decides how the level ends. An eat sets the fill at
 * once, then a short tween carries it to its resting value, and only when that settles is the
 * level judged finished or out of peppers. Initialize must run before any eat, since it supplies
 * the gauge, the icon and the icon's rest pose.
 */
#include "game/minigames/peppermeter/peppermeter_level_manager.h"

#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::peppermeter {
namespace {

constexpr float kGaugeSeconds = 0.1f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kSwellSeconds = 0.3f;

}  // namespace

void PeppermeterLevelManager::Initialize(Camera& camera, Image& thermometerFiller, Node& pepperIcon) {
  _thermometerFiller = thermometerFiller;
  _pepperIcon = pepperIcon;
  _defaultScaleForPepperIcon = pepperIcon.LocalScale();
  _defaultRotationForPepperIcon = pepperIcon.LocalEuler();
  for (const Ref<PeppermeterEatableObject>& eatable : _eatables) {
    eatable->Initialize(camera, *_plane);
    eatable->OnEaten.Connect(this, &PeppermeterLevelManager::OnEaten);
  }
}

float PeppermeterLevelManager::ChangeOf(ConsumableType type) const {
  switch (type) {
    case ConsumableType::HotPepper:
      return _hotPepperFillRate;
    case ConsumableType::NormalPepper:
      return _pepperFillRate;
    case ConsumableType::Poop:
      return -_poopDecreaseRate;
  }
  return 0;
}

void PeppermeterLevelManager::OnEaten(ConsumableType type) {
  // Indexed by the type's numeric value, so the order here must follow the enumerators, and a new
  // type needs an entry.
  static constexpr HapticKind kHaptics[] = {HapticKind::Warning, HapticKind::MediumImpact, HapticKind::HeavyImpact};
  VibrationManager::Vibrate(kHaptics[static_cast<int>(type)]);
  _changeRate = ChangeOf(type);
  _eater->PlayEatAnim(IsPepper(type));
  if (IsPepper(type)) Shake();

  const float before = _thermometerFiller->FillAmount();
  _thermometerFiller->SetFillAmount(before + _changeRate);
  // Computed from the fill before the change, so that the change counts once. Eating 0.12 at 0.5
  // shows 0.62 and settles at 0.2 + 0.8 * 0.62 = 0.696; a sum of 1 or more settles at full.
  const float target = GaugeTarget(before, _changeRate);

  // Two eats can fall within one tween's time, and two tweens would then write the same fill.
  _gaugeTween.Cancel();
  _gaugeTween = Tween::Value(_thermometerFiller->FillAmount(), target, kGaugeSeconds,
                             [gauge = _thermometerFiller](float fill) {
                               if (gauge) gauge->SetFillAmount(fill);
                             })
                    .Eased(Ease::OutCirc)
                    .OnComplete(this, &PeppermeterLevelManager::OnGaugeSettled);
}

void PeppermeterLevelManager::OnGaugeSettled() {
  if (_isGameFinished) return;
  // Full is tested first, so a last pepper that fills the gauge finishes the level instead of
  // reporting that none are left.
  if (_thermometerFiller->FillAmount() >= 1) {
    _isGameFinished = true;
    for (const Ref<PeppermeterEatableObject>& eatable : _eatables) eatable->Dispose();
    OnFinished.Raise();
    _eater->PlayFinishAnim();
  } else if (!HasPepperLeft()) {
    OnOutOfPeppers.Raise();
  }
}

bool PeppermeterLevelManager::HasPepperLeft() const {
  return std::ranges::any_of(_eatables, [](const Ref<PeppermeterEatableObject>& eatable) {
    // A pepper flying to the mouth is still active and counts as left, so the level waits for its
    // effect.
    return eatable && IsPepper(eatable->ConsumableType) && eatable->GetNode().IsActive();
  });
}

void PeppermeterLevelManager::Shake() {
  if (_shaking) return;
  _shaking = true;
  Node& icon = *_pepperIcon;
  const Vec3 euler = _defaultRotationForPepperIcon;
  // Scales the stored rest angle, not the current one, so repeated shakes don't add up: a rest z
  // of 14 gives 28, then 7.
  const auto tilt = [euler](float times) { return Vec3(euler.x, euler.y, euler.z * times); };
  Tween::RotateLocal(icon, tilt(2), kTurnSeconds).OnComplete(this, [this, tilt] {
    Tween::RotateLocal(*_pepperIcon, tilt(0.5f), kTurnSeconds).OnComplete(this, [this, tilt] {
      Tween::RotateLocal(*_pepperIcon, tilt(0.5f), kTurnSeconds).OnComplete(this, [this] { _shaking = false; });
    });
  });
  const Vec3 scale = _defaultScaleForPepperIcon;
  Tween::Scale(icon, scale * 1.5f, kSwellSeconds).OnComplete(this, [this, scale] {
    Tween::Scale(*_pepperIcon, scale, kSwellSeconds);
  });
}

}  // namespace zestivo::peppermeter
