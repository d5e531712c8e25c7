/*
 * Announces a change of money at once and shows the new total 0.85 seconds later. The total is
 * carried by a delayed Reset, held in _primaryScoreTween, so the label jumps to it without
 * counting up.
 */
#include "game/ui/screens/score_counter.h"

#include <fmt/core.h>

namespace zestivo {

void ScoreCounter::Reset(int total) {
  _primaryScoreTween.Cancel();
  _view.currentText->SetText(std::to_string(total));
}

void ScoreCounter::PrimaryScoreTextChange(int change, bool showTextChange, int total) {
  if (change > 0) {
    AnnounceGain(change);
  } else if (showTextChange) {
    AnnounceLoss(change);
  }
  _primaryScoreTween.Cancel(true);
  _primaryScoreTween = Tween::After(*this, kCountSeconds, [this, total] { Reset(total); }).Unscaled();
}

void ScoreCounter::AnnounceGain(int change) {
  _view.gainedText->SetText(fmt::format("+{}", change));
  // While the last announcement fades, a new gain replaces its text but does not restart the
  // animations.
  if (_view.changeAnimator->IsFading()) return;
  _view.changeAnimator->SetTrigger("Gain");
  _view.totalAnimator->SetTrigger("Gain");
}

void ScoreCounter::AnnounceLoss(int change) {
  // Widened before negating, because the lowest int has no positive counterpart in an int.
  _view.lostText->SetText(fmt::format("-{}", -int64_t{change}));
  _view.changeAnimator->SetTrigger("Loss");
}

}  // namespace zestivo
