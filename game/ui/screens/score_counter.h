#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/label.h"

namespace zestivo {

/// The HUD's money. A change is announced at once, and the total follows when the coins have landed.
class ScoreCounter final : public Component {
 public:
  struct Settings {
    Ref<Label> currentText;
    Ref<Label> gainedText;
    Ref<Label> lostText;
    Ref<Animator> changeAnimator;  ///< Has the triggers "Gain" and "Loss".
    Ref<Animator> totalAnimator;   ///< Has the trigger "Gain".
  };

  static constexpr float kCountSeconds = 0.85f;

  explicit ScoreCounter(Settings settings) : _view(settings) {}

  /// Shows the total at once, and forgets any that is still on its way.
  void Reset(int total);
  /// A gain is always announced; a loss only with `showTextChange`.
  void PrimaryScoreTextChange(int change, bool showTextChange, int total);

 private:
  void AnnounceGain(int change);
  void AnnounceLoss(int change);

  Settings _view;
  Tween _primaryScoreTween;
};

}  // namespace zestivo
