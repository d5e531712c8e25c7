#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "game/framework/input/player_input_base.h"
#include "game/minigames/block_puzzle/board.h"

namespace zestivo::block_puzzle {

class AnimalRescueLevelBehaviour;

/// A bale that slides along its axis when swiped, until it meets the next block or the wall; or the pig, which stays
/// put until its way to the door is clear, then runs out.
class RescueBlockController final : public PlayerInputBase {
 public:
  static constexpr float kSmoothDampTime = 0.25f;
  static constexpr float kRayLength = 100;
  static constexpr float kWiggleDistance = 0.2f;
  static constexpr float kWiggleSeconds = 0.4f;
  static constexpr float kExitZ = 23;

  struct Settings {
    BlockOrientation orientation = BlockOrientation::Horizontal;
    bool isAnimal = false;
    int size = 1;
    Ref<AnimalRescueLevelBehaviour> level;
    Ref<Animator> pigAnim;       ///< The pig's.
    Ref<Node> animEndTransform;  ///< Where the pig ends up.
  };

  explicit RescueBlockController(Settings settings);

  void SendRay(Vec3 direction);
  void CalculateTargetPositionBlock();
  void CalculateTargetPositionWall();
  void MoveToPosition();
  /// Stops a hint's wiggle and puts the bale back where it rests.
  void CancelTween();
  /// Whether the first thing straight ahead of the pig is the door.
  bool SendRayFromPig() const;
  void StartLevelCompletedSequence();
  void PlayLastMovement();
  /// The hint: a wiggle along the axis, back and forth until cancelled.
  void PlayMoveItAnim();

  BlockOrientation Orientation() const { return _orientation; }
  bool IsAnimal() const { return _isAnimal; }
  int Size() const { return _size; }
  /// Where it lies on its parent, leaving out a hint's wiggle.
  Vec3 RestPosition() const;
  bool IsWiggling() const { return _tweenId.IsActive(); }

  // For the dressing.

  Signal<> SlideStarted;
  Signal<> SlideEnded;
  /// A swipe that moves nothing, once for each touch.
  Signal<> Refused;
  /// A finger went down on it.
  Signal<> Touched;
  Signal<> RunStarted;

 private:
  void OnStart() override;
  void OnObjectSelected(const PointerEvent& event) override;
  void OnObjectDragged(const PointerEvent& event) override;
  void Refuse();
  AnimalRescueLevelBehaviour& Level() const { return *_settings.level; }
  Vec3 Axis() const { return _orientation == BlockOrientation::Horizontal ? kRight : kForward; }

  Settings _settings;
  const BlockOrientation _orientation;
  const bool _isAnimal;
  const int _size;
  const float _minimumDeltaToMove;
  int _directionFactor = 1;
  float _sizeFactor = 0;
  Vec3 _targetMovementPosition{0};
  Vec3 delta{0};
  Ref<RescueBlockController> _objectOnTarget;
  Tween _tweenId;
  Vec3 _restPosition{0};
  bool _answeredThisTouch = false;
};

}  // namespace zestivo::block_puzzle
