/*
 * Answers a change of money with a small flourish, a large worded animation or both, in a gain and
 * a loss form. Small ones run at once; a large one passes through Request, waits out its delay and
 * is put on by Show. Events from the large animations come back through ListenTo, to hide the
 * views or to let the next request in.
 */
#include "game/ui/screens/score_feedback.h"

#include "game/framework/haptics/vibration_manager.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "game/framework/utilities/extensions.h"

namespace zestivo {
namespace {

constexpr float kPositiveDelay = 0.7f;
constexpr float kNegativeDelay = 0.3f;
constexpr float kHapticSeconds = 1;
constexpr float kHapticsPerSecond = 5;

void PlaySmall(Ref<Animator> animator, HapticKind haptic) {
  // A missing animator skips the haptics as well.
  if (!animator) return;
  animator->GetNode().SetActive(true);
  animator->SetTrigger("Play");
  VibrationManager::TriggerVibration(haptic, kHapticSeconds, kHapticsPerSecond, true);
}

}  // namespace

ScoreFeedback::ScoreFeedback(Settings settings)
    : _smallPositive(settings.smallPositive),
      _smallNegative(settings.smallNegative),
      _positive{std::move(settings.largePositive), "Success", kPositiveDelay},
      _negative{std::move(settings.largeNegative), "Fail", kNegativeDelay} {
  ListenTo(_positive);
  ListenTo(_negative);
}

void ScoreFeedback::Play(int change, FeedbackType feedback) {
  const bool both = feedback == FeedbackType::SmallAndLargeFeedback;
  const bool small = both || feedback == FeedbackType::SmallFeedback;
  const bool large = both || feedback == FeedbackType::LargeFeedback;
  if (change > 0) {
    if (small) PlaySmall(_smallPositive, HapticKind::HeavyImpact);
    // The haptic goes off as the request is accepted, 0.7 seconds before the word appears, and is
    // left out when the request is refused.
    if (large && Request(_positive)) VibrationManager::Vibrate(HapticKind::Success);
  } else {
    if (large) Request(_negative);
    if (small) PlaySmall(_smallNegative, HapticKind::LightImpact);
  }
}

void ScoreFeedback::ListenTo(Large& large) {
  if (!large.view.events) return;
  // The handler keeps a reference to `large`, so the two Large members must stay where they are
  // while it is connected.
  large.view.events->AnimEventOccured.Connect(this, [this, &large](const std::string& tag) {
    if (tag == "FeedBackAnimEnd") HideLarge();
    if (tag == "OverlapReset") large.playing = false;
  });
}

bool ScoreFeedback::Request(Large& large) {
  // During the delay `playing` is still false, so another request is accepted and starts the wait
  // over: gains at 0 and 0.5 seconds show one word, at 1.2. Once the word is on, requests are
  // refused until "OverlapReset".
  if (!large.view.animator || large.playing) return false;
  large.delay.Cancel();
  large.delay = Tween::After(*this, large.delaySeconds, [this, &large] { Show(large); }).Unscaled();
  return true;
}

void ScoreFeedback::Show(Large& large) {
  // Both are cleared because HideLarge cuts off the other animation, which may then never raise
  // "OverlapReset". Its flag, left set, would go on refusing requests.
  _positive.playing = _negative.playing = false;
  large.playing = true;
  HideLarge();
  large.view.text->SetText(Extensions::PickRandom(large.view.texts));
  large.view.animator->GetNode().SetActive(true);
  large.view.animator->SetTrigger(large.trigger);
}

void ScoreFeedback::HideLarge() {
  for (const Large* large : {&_positive, &_negative}) {
    if (large->view.animator) large->view.animator->GetNode().SetActive(false);
  }
}

}  // namespace zestivo
