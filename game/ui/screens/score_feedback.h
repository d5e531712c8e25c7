#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/label.h"
#include "game/ui/feedback_type.h"

namespace zestivo {

class AnimEventTriggerDetector;

/// What the HUD makes of a change of money: a small flourish with haptics, a large word of praise or pity, or both.
class ScoreFeedback final : public Component {
 public:
  /// The animation raises "OverlapReset" when another may replace it, and "FeedBackAnimEnd" when it is over.
  struct LargeView {
    Ref<Animator> animator;
    Ref<AnimEventTriggerDetector> events;
    Ref<Label> text;
    std::vector<std::string> texts;
  };

  /// A feedback without its animator is skipped.
  struct Settings {
    Ref<Animator> smallPositive;  ///< These two have the trigger "Play".
    Ref<Animator> smallNegative;
    LargeView largePositive;  ///< Has the trigger "Success".
    LargeView largeNegative;  ///< Has the trigger "Fail".
  };

  explicit ScoreFeedback(Settings settings);

  void Play(int change, FeedbackType feedback);

 private:
  struct Large {
    LargeView view;
    const char* trigger;
    float delaySeconds;
    Tween delay;
    bool playing = false;
  };

  void ListenTo(Large& large);
  /// False when it was skipped.
  bool Request(Large& large);
  void Show(Large& large);
  void HideLarge();

  Ref<Animator> _smallPositive;
  Ref<Animator> _smallNegative;
  Large _positive;
  Large _negative;
};

}  // namespace zestivo
