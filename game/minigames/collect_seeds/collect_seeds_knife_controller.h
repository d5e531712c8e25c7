#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "game/minigames/collect_seeds/collect_seeds_input_manager.h"
#include "game/minigames/collect_seeds/pepper_type.h"

namespace zestivo::collect_seeds {

class CollectSeedsPepperBehaviour;

/// The knife first cuts the pepper open, its animation running only while the finger moves, then scrapes the seeds
/// out under the finger. Its node has a trigger collider. The animator calls `ActivateInput`, `WaitForPepper` and
/// `EndOfCutStage` through events of those names; the pepper's animation calls `KnifeSetPosition`.
class CollectSeedsKnifeController final : public Component, public ContactListener {
 public:
  static constexpr const char* kSpeed = "Speed";
  static constexpr const char* kCutTrigger = "KnifeCut";
  static constexpr const char* kCutBellyTrigger = "KnifeCutBelly";
  static constexpr const char* kActivateInputEvent = "ActivateInput";
  static constexpr const char* kWaitForPepperEvent = "WaitForPepper";
  static constexpr const char* kEndOfCutStageEvent = "EndOfCutStage";
  /// The pace of the animations that move the knife into a pose.
  static constexpr float kPoseSpeed = 0.4f;

  struct Settings {
    Ref<Animator> animator;
    float cutSpeed = 0.2f;
    float smooth = 1;
    float stepSize = 0.1f;
    Vec2 min{0};  ///< The box of the scraping knife, in world x and y.
    Vec2 max{0};
  };

  explicit CollectSeedsKnifeController(const Settings& settings);

  void Initialize(CollectSeedsInputManager& input, PepperType type);

  void ActivateInput();
  void DeActivateInput();
  void WaitForPepper();
  void KnifeSetPosition() { _animator->SetFloat(kSpeed, kPoseSpeed); }
  void EndOfCutStage();

  void Touch(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void Release();

  bool IsCutStage() const { return _isCutStage; }
  bool IsKnifeActive() const { return _isKnifeActive; }
  Animator& KnifeAnimator() const { return *_animator; }

  Ref<CollectSeedsPepperBehaviour> Pepper;
  float MaxY, MaxX, MinY, MinX;
  /// True asks the level to turn for the cut, false to turn back.
  Signal<bool> RotateStart;
  /// When a seed is flicked out, with the seed.
  Signal<Node&> Flicked;

 private:
  void OnLateUpdate() override;
  void OnTriggerEnter(Collider& other) override { Meet(other); }
  /// A seed that lay under the knife before the finger came down goes at the first stroke.
  void OnTriggerStay(Collider& other) override { Meet(other); }
  void Meet(Collider& other);
  void OnAnimationEvent(const std::string& key);
  void CutDrag(const PointerEvent& event);
  void ScrapeDrag(const PointerEvent& event);

  Ref<Animator> _animator;
  float _cutSpeed;
  float _smooth;
  float _stepSize;
  Ref<CollectSeedsInputManager> _inputManager;
  bool _isCutStage = false;
  bool _isKnifeActive = false;
  bool _isInputOn = false;
  Vec3 _targetMovementPosition{0};
  Vec3 _initPos{0};
};

}  // namespace zestivo::collect_seeds
