/*
 * Builds the popup that offers to continue, with a countdown of five seconds and two buttons. One
 * animator on the root leads from Opening into Countdown, and its "Close" trigger leads from any
 * state to Closing. The ends of the first two clips are announced as events, for which a detector
 * sits on the same root. `AddSecondChancePopup` makes only the inactive screen and passes
 * `BuildView` on as a template instead of calling it.
 */
#include "game/art/widgets/widgets.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "game/ui/screens/rewarded_option_popup_ui.h"
#include "game/ui/screens/rewarded_option_popup_variant_ui.h"
#include "game/ui/screens/views/views.h"

namespace zestivo {
namespace {

constexpr int kCountdownSeconds = 5;

/// A heart that beats out the seconds, in a ring that runs down.
Clip AddCountdown(Node& card) {
  Node& dial = AddWidget(card, "Countdown", {.position = {0, 96}, .size = Vec2(440)});
  art::AddPlate(dial, "Rim", art::Inset(-6), 226, art::kOutline);
  // A full slate ring lies under the yellow one and shows wherever that has run down.
  art::AddIcon(dial, "ring", art::Inset(0), art::kSlate);
  Image& ring = art::AddIcon(dial, "ring", art::Inset(0), art::kYellow);
  ring.FillDirection = Fill::Anticlockwise;
  art::AddPlate(dial, "Face", art::Inset(54), 166, art::kCream);
  Node& heart = art::AddIcon(dial, "heart", {.position = {0, -12}, .size = Vec2(256)}).GetNode();
  Label& number = art::AddTitle(heart, "Seconds", {.position = {0, 12}}, std::to_string(kCountdownSeconds), 130);

  Curve beats;
  for (float second = 0; second < kCountdownSeconds; ++second) {
    // Each beat swells to 1.2 within 0.1 seconds and is back at 1 after 0.5, so the last one ends
    // at 4.5 seconds.
    beats.Add({second, 1}).Add({second + 0.1f, 1.2f, Ease::OutQuad}).Add({second + 0.5f, 1, Ease::OutBack});
  }
  // The captured references are to widgets in the dial, not to locals, so they hold after this
  // function returns, but the clip must not play once the dial is gone.
  const auto show = [&ring, &number](float secondsLeft) {
    ring.SetFillAmount(secondsLeft / kCountdownSeconds);
    // Rounding up shows a second until it is used up: with 4.2 left the number is 5 and the ring
    // is 0.84 full. Only the very end shows 0.
    number.SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
  };
  return Clip(kCountdownSeconds)
      .Scale(heart, beats)
      .Float(show, {{0, kCountdownSeconds}, {kCountdownSeconds, 0}})
      .Event(kCountdownSeconds, "CountdownEnded");
}

RewardedOptionPopupVariantUI& BuildView(Node& root) {
  const art::PopupFrame frame = art::AddPopupFrame(root, {"Second Chance!", {820, 900}});
  Clip countdown = AddCountdown(*frame.card);
  Button& retry =
      art::AddWatchAdButton(*frame.card, "RetryButton", {.position = {0, -268}, .size = {620, 164}}, "Continue");
  Button& noThanks = art::AddQuietButton(*frame.card, "NoThanksButton", {Anchor::kBottom, {0, -100}});

  Animator& animator = AddUnscaledAnimator(root);
  animator.AddState("Opening", art::SpringIn(frame).Event(art::kSpringInSeconds, "OnEnableFinished")).Then("Countdown");
  animator.AddState("Countdown", std::move(countdown));
  animator.AddState("Closing", art::ShrinkOut(frame));
  animator.AnyState().OnTrigger("Close", "Closing");
  return root.Add<RewardedOptionPopupVariantUI>({animator, root.Add<AnimEventTriggerDetector>(), retry, noThanks});
}

}  // namespace

void AddSecondChancePopup(Node& parent) {
  AddScreen(parent, "SecondChancePopup")
      .Add<RewardedOptionPopupUI>(RewardedOptionPopupUI::ViewTemplate{"View", BuildView});
}

}  // namespace zestivo
