/*
 * Builds the card that announces an ad and the animator that moves it. The entry clip covers the
 * whole countdown, with the card springing in, the dial running down and the card shrinking away,
 * and the exit clip shrinks the card early after a touch. Both lead back to the Hidden state. The
 * state names come from NoTouchInterstitialController, which plays them and asks for them by name.
 */
#include "sdk/services/ads/no_touch_countdown.h"

#include "engine/ui/slab.h"
#include "engine/ui/ui.h"
#include "sdk/backends/ad_layers.h"
#include "sdk/backends/house_ads/countdown_dial.h"
#include "sdk/services/ads/no_touch_interstitial_controller.h"

namespace zestivo::sdk {
namespace {

using Controller = NoTouchInterstitialController;

constexpr float kCount = 3;
constexpr float kSpringSeconds = 0.3f;
constexpr float kLeaveSeconds = 0.15f;

// Holds references to parts owned by the canvas, so it is good only for wiring up the clips.
struct Notice {
  Node& card;
  Node& sleeper;
  CountdownDial& dial;
};

Notice AddNotice(Node& canvas) {
  // The card starts inactive, so nothing shows until one of the clips switches it on at time 0.
  Node& card = AddWidget(canvas, "CountDownParent",
                         {.anchor = Anchor::kBottom, .position = {0, 330}, .size = {900, 230}, .active = false});
  Node& face = AddSlab(card, 70, theme::kPaper, theme::kPaperLip);
  AddLabel(face, "Title", {.position = {10, 36}}, "Ad break!", {.size = 82, .shadow = 0.05f});
  AddLabel(face, "Hint", {.position = {10, -52}}, "Touch to play on", {.size = 46, .color = theme::kInk, .outline = 0});
  Image& sleeper = AddImage(face, "Sleeper", {.anchor = Anchor::kLeft, .position = {110, 34}, .size = {290, 290}},
                            {.sprite = Sprite::Load("ads/sleeper.svg")});
  return {card, sleeper.GetNode(),
          AddCountdownDial(face, {.anchor = Anchor::kRight, .position = {-118, 0}, .size = {168, 168}})};
}

// With 3.35 seconds, the card is full size at 0.3, starts to leave at 3.2 and is gone at 3.35,
// while the dial falls from 3 at 0.2 to 0 at 3.2. Times must rise along each curve, and the dial
// needs kCount seconds before the card leaves, so the length must be at least 3.15.
Clip Enter(const Notice& notice, float seconds) {
  const float leaves = seconds - kLeaveSeconds;
  Clip clip(seconds);
  clip.Active(notice.card, {{0, true}})
      .Scale(notice.card, Curve{{0, 0}, {kSpringSeconds, 1, Ease::OutBack}, {leaves, 1}, {seconds, 0, Ease::InBack}})
      .Scale(notice.sleeper, Curve{{0, 1},
                                   {seconds / 3, 1.08f, Ease::InOutSine},
                                   {seconds * 2 / 3, 0.96f, Ease::InOutSine},
                                   {seconds, 1.08f, Ease::InOutSine}})
      .Float([&dial = notice.dial](float left) { dial.Show(left, kCount); }, {{leaves - kCount, kCount}, {leaves, 0}});
  return clip;
}

}  // namespace

Animator& AddNoTouchCountdown(Node& parent, float seconds) {
  Node& canvas = AddCanvas(parent, "Countdown", kNoTouchCountdownOrder);
  const Notice notice = AddNotice(canvas);
  // The exit takes as long as the end of the entry clip, so both ways of leaving look alike.
  Clip exit(kLeaveSeconds);
  exit.Active(notice.card, {{0, true}}).Scale(notice.card, Curve{{0, 1}, {kLeaveSeconds, 0, Ease::InBack}});

  Animator& animator = canvas.Add<Animator>();
  animator.AddState("Hidden");
  // The clip's length must equal the controller's wait, or the request would come before or after
  // the dial's end.
  animator.AddState(Controller::ANIMATION_PLAY_STR, Enter(notice, seconds)).Then("Hidden");
  animator.AddState(Controller::ANIMATION_TOUCH_EXIT_STR, exit).Then("Hidden");
  return animator;
}

}  // namespace zestivo::sdk
