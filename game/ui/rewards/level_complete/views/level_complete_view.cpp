/*
 * Builds the widgets and animations of the level's end and wires them to the components that run
 * them. AddLevelCompletePopup makes the popup with its item view, and passes BuildProgressView on
 * as a template, so the progress view is built only when the popup opens. The names of animator
 * triggers and clip events tie the two sides together: the components set "Close" and wait for
 * "OnEnableFinished" and "ClosingFinished", so a name has to change in both places.
 */
#include "game/ui/rewards/level_complete/views/level_complete_view.h"

#include "engine/ui/fader.h"
#include "game/art/widgets/widgets.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "game/ui/rewards/level_complete/item_acquired_popup_ui.h"
#include "game/ui/rewards/level_complete/level_complete_popup_ui.h"
#include "game/ui/rewards/level_complete/level_complete_popup_variant_ui.h"

namespace zestivo {
namespace {

// Both views share the card size and the place of the prize, so the layout holds still when the
// item view replaces the progress.
constexpr Vec2 kCardSize{840, 1000};
constexpr Vec3 kPrizePlace{0, 150, 0};
constexpr Vec2 kMascotSize{330, 365};
constexpr Color kSilhouette = Color::Hex(0x3A2566);

Node& AddScreenNode(Node& parent, std::string name) {
  // Screens start inactive; the item view, for one, is switched on when the bar is full.
  return AddWidget(parent, std::move(name), {.anchor = Anchor::kFill, .active = false});
}

/// The next item as a shadow with a question on it, behind slowly turning rays.
Node& AddMysteryPrize(Node& card) {
  Node& prize = AddWidget(card, "Prize", {.position = kPrizePlace, .size = Vec2(440)});
  art::AddSunburst(prize, {.size = Vec2(700)}, art::kYellow.WithAlpha(0.55f));
  // Both plates are circles, since the corner radius is half the side: 440 less 30 on each side
  // gives 380 and a radius of 190, and insets of 40 give 360 and 180. The rim that shows is 10
  // wide.
  art::AddPlate(prize, "Rim", art::Inset(30), 190, art::kOutline);
  art::AddPlate(prize, "Halo", art::Inset(40), 180, art::kSkyBlue.Lighter(0.35f));
  // The icon is the same one the item view shows in its own colours; here a single dark tint hides
  // what it is.
  Node& shadow = art::AddIcon(prize, "mascot", {.position = {0, -14}, .size = kMascotSize}, kSilhouette).GetNode();
  shadow.Add<art::IdleMotion>({.period = 1.8f, .bob = 8, .sway = 4});
  art::AddTitle(prize, "Question", {.position = {0, 10}}, "?", 190, art::kYellow)
      .GetNode()
      .Add<art::IdleMotion>({.period = 1.2f, .pulse = 0.06f});
  return prize;
}

LevelCompletePopupVariantUI& BuildProgressView(Node& root) {
  MakeWidget(root, {.anchor = Anchor::kFill});
  const art::PopupFrame frame = art::AddPopupFrame(root, {"Level Complete!", kCardSize, art::RibbonColor::Red});
  Node& card = *frame.card;
  Node& prize = AddMysteryPrize(card);
  art::AddTitle(card, "Caption", {.position = {0, -120}}, "Next Item", 60, art::kOutline.Lighter(0.25f))
      .Style.outlineColor = kWhite;
  // The bar starts at 0 and the label at "0%"; ShowProgress puts in the real values before the
  // view is shown.
  Image& bar = art::AddProgressBar(card, "Progress", {.position = {-20, -215}, .size = {620, 92}}, 0, art::kYellow);
  Label& percent = art::AddTitle(bar.GetNode(), "Percentage", {.position = {0, 4}}, "0%", 62);
  // The goal at the end of the bar.
  art::AddIcon(*bar.GetNode().Parent(), "star", {.anchor = Anchor::kRight, .position = {-10, 4}, .size = Vec2(150)})
      .GetNode()
      .Add<art::IdleMotion>({.period = 1.4f, .pulse = 0.08f});
  Button& twice = art::AddWatchAdButton(card, "DoubleButton", {.position = {0, -370}, .size = {560, 156}}, "Fill x2");
  Button& noThanks = art::AddQuietButton(card, "NoThanksButton", {Anchor::kBottom, {0, -90}});

  Animator& animator = root.Add<Animator>({.timeline = Timeline::Unscaled});
  animator.AddFloat("Speed", 1);
  animator.AddFloat("ReadyToClose", 1);
  Clip opening = art::SpringIn(frame, 0.6f);
  // The bar's x scale goes from 0 to 1 between 0.25 and 0.55 seconds while its height stays, so it
  // unrolls sideways.
  opening.Scale(prize, art::PopAt(0.15f, 0.4f))
      .Scale(*bar.GetNode().Parent(), {{0.25f, {0, 1, 1}}, {0.55f, kOne, Ease::OutBack}})
      .Event(art::kSpringInSeconds, "OnEnableFinished");
  // "Close" is accepted during the opening too, since x2 works from the first moment. Both this
  // state and "Shown" take their pace from "Speed", so setting it to 0 freezes them.
  animator.AddState("Opening", std::move(opening)).SpeedFrom("Speed").Then("Shown").OnTrigger("Close", "Leaving");
  // An empty looping clip, which keeps the view up until "Close" comes.
  animator.AddState("Shown", Clip(1).Looping()).SpeedFrom("Speed").OnTrigger("Close", "Leaving");
  // A fill that is running finishes before the view goes.
  animator.AddState("Leaving").OnBool("ReadyToClose", true, "Closing");
  animator.AddState("Closing", art::ShrinkOut(frame).Event(art::kShrinkOutSeconds, "ClosingFinished"));
  return root.Add<LevelCompletePopupVariantUI>(
      {animator, twice, noThanks, percent, bar, root.Add<AnimEventTriggerDetector>()});
}

ItemAcquiredPopupUI& AddItemAcquiredView(Node& popup) {
  Node& root = AddScreenNode(popup, "ItemAcquired");
  const art::PopupFrame frame = art::AddPopupFrame(root, {"New Item!", kCardSize, art::RibbonColor::Purple});
  Node& card = *frame.card;
  Node& rays = art::AddSunburst(card, {.position = kPrizePlace, .size = Vec2(900)}, Color::Hex(0xF08CFF));
  // As a child of the rays the glow grows with them when the view opens.
  art::AddIcon(rays, "glow", {.size = Vec2(640)}, Color::Hex(0xFFB070));
  art::AddTwinkles(card, {.position = kPrizePlace, .size = {660, 540}}, 8, art::kSeed);
  Node& prize = AddWidget(card, "Prize", {.position = kPrizePlace, .size = kMascotSize * 1.3f});
  art::AddIcon(prize, "mascot", art::Inset(0)).GetNode().Add<art::IdleMotion>({.period = 0.8f, .bob = 12, .sway = 4});
  Label& line = art::AddTitle(card, "Unlocked", {.position = {0, -175}}, "It's Yours!", 96, art::kYellow);
  Button& get = art::AddWatchAdButton(card, "GetButton", {.position = {0, -355}, .size = {560, 156}}, "Claim");
  Button& noThanks = art::AddQuietButton(card, "NoThanksButton", {Anchor::kBottom, {0, -90}});

  Clip opening = art::SpringIn(frame, 0.9f);
  opening.Scale(rays, Curve{{0.1f, 0}, {0.5f, 1, Ease::OutCubic}})
      .Scale(prize, {{0.15f, kZero}, {0.4f, {0.9f, 1.15f, 1}, Ease::OutQuad}, {0.6f, {1.1f, 0.9f, 1}}, {0.85f, kOne}})
      .Scale(line.GetNode(), art::PopAt(0.45f))
      .Euler(line.GetNode(), {{0.45f, {0, 0, -12}}, {0.9f, {0, 0, 2}, Ease::OutElastic}})
      .Event(art::kSpringInSeconds, "OnEnableFinished");
  Animator& animator = root.Add<Animator>({.timeline = Timeline::Unscaled});
  // There is no state for waiting as in the progress view: no fill runs here, so "Close" leads
  // straight to the closing clip.
  animator.AddState("Opening", std::move(opening)).OnTrigger("Close", "Closing");
  animator.AddState("Closing", art::ShrinkOut(frame).Event(art::kShrinkOutSeconds, "ClosingFinished"));
  return root.Add<ItemAcquiredPopupUI>({animator, get, noThanks, root.Add<AnimEventTriggerDetector>()});
}

}  // namespace

LevelCompletePopupUI& AddLevelCompletePopup(Node& parent) {
  Node& popup = AddScreenNode(parent, "LevelCompletePopup");
  // The item view comes first because the popup's settings refer to it. It is built once and used
  // again at each opening, unlike the progress view.
  ItemAcquiredPopupUI& item = AddItemAcquiredView(popup);
  return popup.Add<LevelCompletePopupUI>({{"ProgressView", BuildProgressView}, item});
}

}  // namespace zestivo
