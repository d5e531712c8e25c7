/*
 * Moves a tutorial hand between two world points, once, in a loop or back and forth.
 * DoHandMovement projects the points onto the overlay and picks the kind of loop; RunCycle plays
 * one stroke and then calls the loop again for the next. The pending move or pause is held in
 * _tweenWrapper, so cancelling that ends the whole loop.
 */
#include "game/ui/screens/tutorial_hand_overlay_ui.h"

#include <stdexcept>

namespace zestivo {
namespace {

// Indexed by the value of HandActionTypes, so the order must match the enum's. A value past the
// end makes `at` throw.
constexpr std::array kActionTriggers{"Free", "Drag", "Click"};
constexpr float kDragPause = 1;

}  // namespace

void TutorialHandOverlayUI::DoHandMovement(const HandMovementData& data) {
  _tweenWrapper.Cancel();
  _view.hand->GetNode().SetActive(true);
  _view.handAnimator->SetTrigger(kActionTriggers.at(static_cast<size_t>(data.handActionType)));

  // Projected once for the whole movement, so the path does not follow a camera that moves later.
  const Stroke stroke{ToOverlay(*data.renderingCam, data.startWorldPos),
                      ToOverlay(*data.renderingCam, data.endWorldPos), data.time,
                      data.handActionType == HandActionTypes::Drag};
  _view.hand->SetPosition(stroke.from);
  switch (data.loopType) {
    case LoopTypes::None:
      _tweenWrapper = Move(stroke);
      return;
    case LoopTypes::Normal:
      return StartLoopTween(stroke);
    case LoopTypes::PingPong:
      return StartLoopTweenPingPong(stroke);
  }
  throw std::out_of_range("The tutorial hand has no such loop type");
}

void TutorialHandOverlayUI::HideHand() {
  _tweenWrapper.Cancel();
  _view.hand->GetNode().SetActive(false);
}

Vec2 TutorialHandOverlayUI::ToOverlay(const Camera& camera, Vec3 worldPoint) const {
  // Scales a fraction of the view to the overlay's size: (0.5, 0.25) on an overlay of 1000 by 800
  // gives (500, 200).
  return Vec2(camera.WorldToViewport(worldPoint)) * LocalRect(GetNode()).Size();
}

Tween TutorialHandOverlayUI::Move(const Stroke& stroke) {
  return Tween::Value(*this, stroke.from, stroke.to, stroke.seconds, [this](Vec2 at) { _view.hand->SetPosition(at); });
}

void TutorialHandOverlayUI::StartLoopTween(Stroke stroke) {
  RunCycle(stroke, [this, stroke] { StartLoopTween(stroke); });
}

void TutorialHandOverlayUI::StartLoopTweenPingPong(Stroke stroke) {
  RunCycle(stroke, [this, stroke] { StartLoopTweenPingPong({stroke.to, stroke.from, stroke.seconds, stroke.drags}); });
}

void TutorialHandOverlayUI::RunCycle(const Stroke& stroke, Tween::Callback next) {
  // A drag rests at both ends: with a stroke of 2 seconds, a cycle takes 1 + 2 + 1 = 4. Other
  // actions go on without a pause.
  const float pause = stroke.drags ? kDragPause : 0;
  if (stroke.drags) {
    _view.hand->SetPosition(stroke.from);
    SwapTrigger("DragEnd", "Drag");
  }
  // The values are copied into the callback, since `stroke` is a reference that may be gone when
  // the move ends.
  _tweenWrapper = Move(stroke).Delay(pause).OnComplete([this, drags = stroke.drags, pause, next] {
    if (drags) SwapTrigger("Drag", "DragEnd");
    _tweenWrapper = Tween::After(*this, pause, next);
  });
}

void TutorialHandOverlayUI::SwapTrigger(const char* unwanted, const char* wanted) {
  // A trigger that the animator has not used yet would otherwise stay set and could fire after the
  // wanted one.
  _view.handAnimator->ResetTrigger(unwanted);
  _view.handAnimator->SetTrigger(wanted);
}

}  // namespace zestivo
