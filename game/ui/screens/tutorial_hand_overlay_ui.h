#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/widget.h"
#include "game/framework/interface/tutorial_manager.h"
#include "game/ui/framework/base_ui.h"
#include "game/ui/screens/chest_room_hiding.h"

namespace zestivo {

/// The hand that shows a gesture, on game time.
class TutorialHandOverlayUI final : public OverlayUI {
 public:
  struct Settings {
    Ref<Widget> hand;            ///< Anchored at the overlay's lower left corner; its pivot is the fingertip.
    Ref<Animator> handAnimator;  ///< Has the triggers "Free", "Click", "Drag" and "DragEnd".
    Graphics handGraphics;
  };

  explicit TutorialHandOverlayUI(Settings settings)
      : OverlayUI(OverlayTypes::TutorialHandOverlayUI), _view(std::move(settings)) {}

  /// Replaces the running gesture. Throws `std::out_of_range` for an unknown action or loop type.
  void DoHandMovement(const HandMovementData& data);
  void HideHand();

 private:
  struct Stroke {
    Vec2 from;
    Vec2 to;
    float seconds;
    bool drags;  ///< The hand presses down and pauses before it, and lifts and pauses after it.
  };

  void OnInitialize() override { HideDuringChestRoom(_view.handGraphics); }
  void OnBeforeClose() override { _tweenWrapper.Cancel(); }

  Vec2 ToOverlay(const Camera& camera, Vec3 worldPoint) const;
  Tween Move(const Stroke& stroke);
  void StartLoopTween(Stroke stroke);
  void StartLoopTweenPingPong(Stroke stroke);
  void RunCycle(const Stroke& stroke, Tween::Callback next);
  void SwapTrigger(const char* unwanted, const char* wanted);

  Settings _view;
  Tween _tweenWrapper;
};

}  // namespace zestivo
