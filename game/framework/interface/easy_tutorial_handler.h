#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "game/framework/interface/tutorial_manager.h"

namespace zestivo {

/// A gesture between two nodes, wherever they are when it is shown.
struct HandMovementDataWithTransforms {
  Ref<Camera> renderingCamera;
  HandActionTypes handActionType = HandActionTypes::Free;
  Ref<Node> fromObject;
  Ref<Node> toObject;
  LoopTypes loopType = LoopTypes::None;
  float time = 1;

  HandMovementData ToHandMovementData() const;
};

/// Keeps a mini-game's gestures and shows one after a delay. Each request cancels the one that is waiting.
class EasyTutorialHandler final : public Component {
 public:
  struct Settings {
    std::vector<HandMovementDataWithTransforms> tutorialPhases;
  };

  explicit EasyTutorialHandler(Settings settings) : _tutorialPhases(std::move(settings.tutorialPhases)) {}

  void ShowTutorial(int index, float delay);
  /// Takes the nodes' places now, not after the delay.
  void ShowWithCustomCamera(int index, Camera& camera, float delay);
  void Finish();

 private:
  std::vector<HandMovementDataWithTransforms> _tutorialPhases;
  Tween _pendingShow;
};

}  // namespace zestivo
