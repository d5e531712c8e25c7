#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zestivo::block_puzzle {

class RescueBlockController;

/// One slide of the solution: the block, and a node where it comes to rest.
struct CustomTutorial {
  Ref<RescueBlockController> block;
  Ref<Node> targetTransform;
};

/// One layout: its pig, the hint's solution, and whether it is done.
class AnimalRescueLevelBehaviour final : public Component {
 public:
  static constexpr float kHintDelay = 3;
  static constexpr float kHintTolerance = 0.3f;

  Ref<RescueBlockController> _pig;
  std::vector<CustomTutorial> _customTutorials;
  bool IsTutorialShown = false;
  bool isLevelCompleted = false;
  /// Every block of the level stops its hint.
  Signal<> CancelTween;

  bool CheckIfLevelCompleted();
  void ShowTutorial();
  void StartTutorialTween();
  void HideTutorial() { IsTutorialShown = true; }
  void CancelTutorialTween();
  void CheckWhichHayMoves();

 private:
  Tween _tweenId;
};

}  // namespace zestivo::block_puzzle
