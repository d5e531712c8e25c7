/*
 * Builds three notices: the request for a rating, the pop-up for a lost connection and a short
 * line of feedback. The first two put their content on the card of a shared pop-up frame and end
 * by adding the component that runs them. The feedback line has no component here: its label and
 * animator go back to the caller, who sets the text and fires "Show".
 */
#include "game/art/widgets/widgets.h"
#include "game/framework/interface/android_rate_us.h"
#include "game/ui/screens/no_connection_popup_ui.h"
#include "game/ui/screens/views/views.h"

namespace zestivo {
namespace {

constexpr int kRateUsShowings = 3;

void AddRatingStars(Node& card, Clip& opening) {
  for (int i = 0; i < 5; ++i) {
    // Runs from -2 to 2, which bends the row into an arc: the middle star is upright at y -20, the
    // outer ones are at y -48 and turned by 14 degrees.
    const float across = i - 2.0f;
    const Placement place{
        .position = {136 * across, -20 - 7 * across * across}, .size = Vec2(136), .rotation = -7 * across};
    art::AddIcon(card, "star_empty", place);
    // The filled star pops up over the empty one, which stays visible until then. The starts run
    // from 0.35 to 0.75, within the 1.1 seconds that the opening clip is given.
    opening.Scale(art::AddIcon(card, "star", place).GetNode(), art::PopAt(0.35f + 0.1f * i));
  }
}

/// Three dots that hop in turn.
void AddWaitingDots(Node& card, float height) {
  for (int i = 0; i < 3; ++i) {
    // The phases are 1, 0.84 and 0.68: equal steps, which make the dots follow one another.
    art::AddPlate(card, "Dot", {.position = {64 * (i - 1), height}, .size = Vec2(36)}, 18, art::kOrange)
        .GetNode()
        .Add<art::IdleMotion>({.period = 0.9f, .phase = 1 - 0.16f * i, .pulse = 0.15f, .bob = 10});
  }
}

}  // namespace

void AddRateUsOverlay(Node& parent) {
  Node& overlay = AddScreen(parent, "RateUsOverlay");
  const art::PopupFrame frame = art::AddPopupFrame(overlay, {"Having Fun?", {820, 1040}, art::RibbonColor::Purple});
  Node& card = *frame.card;
  // Moved to the front of the card's children, so that the rays lie behind what the frame has
  // already put there.
  art::AddSunburst(card, {.position = {0, 220}, .size = Vec2(560)}, art::kSand).SetSiblingIndex(0);
  art::AddIcon(card, "mascot", {.position = {0, 240}, .size = Vec2(360)})
      .GetNode()
      .Add<art::IdleMotion>({.period = 1.2f, .bob = 7, .sway = 4});
  Clip opening = art::SpringIn(frame, 1.1f);
  // Adds its tracks to the frame's own clip, so it has to run before the clip is moved into the
  // animator.
  AddRatingStars(card, opening);
  art::AddBodyText(card, "Message", {.position = {0, -178}, .size = {660, 0}}, "Tell us what you think\nof Zestivo!");
  Button& rate = art::AddPillButton(card, "RateButton", {.position = {0, -354}}, "Rate Us");
  Button& noThanks = art::AddQuietButton(card, "RateLaterButton", {Anchor::kBottom, {0, -100}});

  Animator& animator = AddUnscaledAnimator(overlay);
  animator.AddState(AndroidRateUs::kOpeningState, std::move(opening));
  animator.AddState(AndroidRateUs::kEndingState, art::ShrinkOut(frame));
  overlay.Add<AndroidRateUs>({animator, noThanks, rate, kRateUsShowings});
}

NoConnectionPopupUI& AddNoConnectionPopup(Node& parent) {
  Node& popup = AddScreen(parent, "NoConnectionPopup");
  Node& card = *art::AddPopupFrame(popup, {"No Connection", {820, 820}, art::RibbonColor::Blue}).card;
  art::AddIcon(card, "no_wifi", {.position = {0, 120}, .size = Vec2(380)})
      .GetNode()
      .Add<art::IdleMotion>({.pulse = 0.03f, .sway = 3});
  art::AddBodyText(card, "Message", {.position = {0, -142}, .size = {680, 0}},
                   "Check your internet\nconnection to keep playing.");
  AddWaitingDots(card, -280);
  return popup.Add<NoConnectionPopupUI>(card);
}

// The animator is on the outer line, which stays active, because the plate starts inactive and is
// switched on by the clip itself.
FeedbackLine AddFeedbackLine(Node& parent) {
  constexpr float kSeconds = 2;
  Node& line = AddWidget(parent, "FeedbackLine", {Anchor::kBottom, {0, hud::kNoticeAboveBottom}});
  Node& plate = art::AddPlate(line, "Plate", {.size = {800, 132}, .active = false}, 66, art::kOutline).GetNode();
  // Inset by 7 with a radius of 66 - 7 = 59, so the rim is equally wide round the corners.
  art::AddPlate(plate, "Face", art::Inset(7), 59, art::kOrange);
  Label& text = art::AddTitle(plate, "Text", {.size = {700, 0}}, "", 60);

  Animator& animator = AddUnscaledAnimator(line);
  animator.AddState("Hidden");
  animator
      .AddState("Shown", Clip(kSeconds)
                             .Active(plate, {{0, true}})
                             .Scale(plate, art::PopAt(0, 0.25f))
                             .Position(plate, {{1.6f, kZero}, {kSeconds, {0, 70, 0}, Ease::InQuad}})
                             .Float(art::OpacityOf(plate.Add<Fader>()), {{1.7f, 1}, {kSeconds, 0}}))
      .Then("Hidden");
  animator.AnyState().OnTrigger("Show", "Shown");
  return {text, animator};
}

}  // namespace zestivo
