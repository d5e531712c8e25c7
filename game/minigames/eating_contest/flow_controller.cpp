/*
 * Puts the state of the contest on the panel's images and raises Changed with the node of a
 * picture or mark just shown. The bar and the timer are driven by tweens, and the timer's end is
 * reported straight to the running controller.
 */
#include "game/minigames/eating_contest/flow_controller.h"

#include "game/minigames/eating_contest/eating_contest_controller.h"

namespace zestivo::eating_contest {
namespace {

void Show(Image& image, const Sprite& sprite) {
  image.Picture = sprite;
  image.GetNode().SetActive(true);
}

}  // namespace

void FlowController::Set_Previous(bool succeed) {
  _images.previousTickImage->GetNode().SetActive(succeed);
  _images.previousCrossImage->GetNode().SetActive(!succeed);
  Changed.Raise((succeed ? _images.previousTickImage : _images.previousCrossImage)->GetNode());
}

void FlowController::Set_Current(const Sprite& sprite) {
  Show(*_images.currentItemImage, sprite);
  Changed.Raise(_images.currentItemImage->GetNode());
}

void FlowController::Set_Next(const Sprite& sprite, bool isNone) {
  // Used when no pair follows: the picture is hidden, and Changed isn't raised.
  if (isNone) {
    _images.nextItemImage->GetNode().SetActive(false);
    return;
  }
  Show(*_images.nextItemImage, sprite);
  Changed.Raise(_images.nextItemImage->GetNode());
}

void FlowController::Set_Progression(float percent) {
  Image& bar = *_images.progressionImage;
  // Starts from the present fill, so the bar moves on from wherever it stands.
  Tween::Value(bar, bar.FillAmount(), percent, kProgressionSeconds, [&bar](float fill) { bar.SetFillAmount(fill); });
}

void FlowController::Timer_Start(float totalTime) {
  Image& timer = *_images.timeIndicatorImage;
  _timerTween = Tween::Value(timer, 1, 0, totalTime, [&timer](float fill) {
                  // Instance is read when the time runs out, so it must still be set then.
                  timer.SetFillAmount(fill);
                }).OnComplete(this, [] { EatingContestController::Instance->OnLateForClick(); });
}

}  // namespace zestivo::eating_contest
