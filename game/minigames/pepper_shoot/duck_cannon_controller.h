#pragma once

#include <queue>
#include <vector>

#include "game/framework/utilities/tween_wrapper.h"
#include "game/minigames/pepper_shoot/duck_shoot_input.h"
#include "game/minigames/pepper_shoot/indicator_target_controller.h"
#include "game/minigames/pepper_shoot/water_bag_behaviour.h"

namespace zestivo::pepper_shoot {

/// The water cannon. A drag turns it from where the last one left it; lifting the finger fires a bag at the
/// crosshair, at most once in `kFireCoolDown`.
class DuckCannonController final : public Component {
 public:
  static constexpr float kClampValueXMin = -40;
  static constexpr float kClampValueXMax = 40;
  static constexpr float kClampValueYMin = 0;
  static constexpr float kClampValueYMax = 35;
  static constexpr float kDistanceToAngleFactor = 430;
  static constexpr float kFireCoolDown = 0.3f;
  /// Shots land this far beyond the crosshair, along the world's forward axis.
  static constexpr float kAimBeyond = 1.5f;

  struct Settings {
    Ref<UIInputEventHandlerDuckShoot> inputEventHandler;
    Ref<Node> yObject;  ///< Pitches about its local x axis.
    Ref<Node> xObject;  ///< Turns about its local y axis.
    Ref<IndicatorTargetController> crosshair;
    Ref<Node> bagSpawnPoint;
    std::vector<Ref<WaterBagBehaviour>> waterBags;
  };

  explicit DuckCannonController(Settings settings) : _settings(std::move(settings)) {}

  void Initialize();
  void OnClick(Vec3 position);
  void OnDrag(Vec3 position);
  void OnRelease(Vec3 position);
  void FireBall(Vec3 destination);
  /// For good: no bag leaves the cannon after this.
  void StopFiring();

  bool IsFireEnabled() const { return _fireEnable; }
  float TargetYaw() const { return _targetValueXObject; }
  float TargetPitch() const { return _targetValueYObject; }

  /// Raised at every press; nothing in the game needs it.
  static inline Signal<> FinishTutorial;
  /// With the bag that left.
  Signal<WaterBagBehaviour&> Fired;

 private:
  void OnUpdate() override;
  void OnDisable() override;

  Settings _settings;
  Vec3 _onClickPosition{};
  Vec3 _currentDragPosition{};
  float _inputDistanceX = 0;
  float _inputDistanceY = 0;
  Vec3 _lastClickEulerX{};
  Vec3 _lastClickEulerY{};
  float _targetValueXObject = 0;
  float _targetValueYObject = 0;
  bool _isMoving = false;
  bool _fireEnable = false;
  TweenWrapper fireEnablerTween;
  std::queue<Ref<WaterBagBehaviour>> _waterBagsList;
  Ref<WaterBagBehaviour> _bag;
  Vec3 _fireDirection{};
};

}  // namespace zestivo::pepper_shoot
