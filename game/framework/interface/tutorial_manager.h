#pragma once

#include <optional>

#include "engine/render/camera.h"

namespace zestivo {

class TutorialHandOverlayUI;

enum class HandActionTypes { Free, Drag, Click };
enum class LoopTypes { None, Normal, PingPong };

/// A gesture for the tutorial hand, between two points of the world.
struct HandMovementData {
  Ref<Camera> renderingCam;
  HandActionTypes handActionType = HandActionTypes::Free;
  Vec3 startWorldPos;
  Vec3 endWorldPos;
  LoopTypes loopType = LoopTypes::None;
  float time = 1;  ///< Seconds for one movement.
};

/// Shows the tutorial hand, in the games that `GameConfig` lists for it. Does nothing before `Initialize`.
class TutorialManager final : public Component {
 public:
  void Initialize();

  static void ShowHand(const HandMovementData& data);
  static void HideHand();
  /// Shows the last gesture again, unless it was hidden or its camera is gone.
  static void RestartTutorialHand();

 private:
  void OnLevelSessionStarted();

  static inline Ref<TutorialManager> _instance;

  Ref<TutorialHandOverlayUI> _tutorialHandOverlayUi;
  std::optional<HandMovementData> _lastHand;
  bool _isAlreadyFinished = false;
};

}  // namespace zestivo
