#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/minigames/peppermeter/peppermeter_eatable_object.h"
#include "game/minigames/peppermeter/peppermeter_eater_behaviour.h"

namespace zestivo::peppermeter {

/// On the root of a layout: the eater, the things to feed it, and how far each moves the gauge.
class PeppermeterLevelManager final : public Component {
 public:
  /// Wherever it is left after an eat, the gauge shows at least this.
  static constexpr float kFloor = 0.2f;

  struct Settings {
    std::vector<Ref<PeppermeterEatableObject>> eatables;
    Ref<Node> plane;  ///< Its up axis is the normal of the plane that things are dragged in.
    float hotPepperFillRate = 0.25f;
    float pepperFillRate = 0.15f;
    float poopDecreaseRate = 0.2f;
    Ref<PeppermeterEaterBehaviour> eater;
  };

  explicit PeppermeterLevelManager(Settings settings)
      : _eatables(std::move(settings.eatables)),
        _plane(settings.plane),
        _hotPepperFillRate(settings.hotPepperFillRate),
        _pepperFillRate(settings.pepperFillRate),
        _poopDecreaseRate(settings.poopDecreaseRate),
        _eater(settings.eater) {}

  void Initialize(Camera& camera, Image& thermometerFiller, Node& pepperIcon);
  void OnEaten(ConsumableType type);
  void Shake();

  /// Where the gauge settles when `change` is eaten at `fill`.
  static float GaugeTarget(float fill, float change) { return kFloor + (1 - kFloor) * Clamp01(fill + change); }
  float ChangeOf(ConsumableType type) const;

  const std::vector<Ref<PeppermeterEatableObject>>& Eatables() const { return _eatables; }
  const PeppermeterEaterBehaviour& Eater() const { return *_eater; }
  bool IsGameFinished() const { return _isGameFinished; }

  /// The gauge is full.
  Signal<> OnFinished;
  /// The gauge is short of full, and no pepper is left on the counter or on its way to the mouth.
  Signal<> OnOutOfPeppers;

 private:
  void OnGaugeSettled();
  bool HasPepperLeft() const;

  Ref<Image> _thermometerFiller;
  Ref<Node> _pepperIcon;
  std::vector<Ref<PeppermeterEatableObject>> _eatables;
  Ref<Node> _plane;
  float _hotPepperFillRate;
  float _pepperFillRate;
  float _poopDecreaseRate;
  Ref<PeppermeterEaterBehaviour> _eater;
  Vec3 _defaultScaleForPepperIcon{1};
  Vec3 _defaultRotationForPepperIcon{0};
  float _changeRate = 0;
  bool _shaking = false;
  bool _isGameFinished = false;
  Tween _gaugeTween;
};

}  // namespace zestivo::peppermeter
