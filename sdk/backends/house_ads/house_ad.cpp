/*
 * Shows an ad over the whole screen and runs it until it has faded out. Show makes the canvas and
 * the component, and Build fills it. Only then does the ad block touches, suspend the game if
 * asked, and become the shared _showing that IsOpen compares against. OnUpdate drives the fade,
 * the reward countdown and the main button's motion. Close ends the open state at once and tells
 * the caller, while later updates fade the canvas out and destroy it.
 */
#include "sdk/backends/house_ads/house_ad.h"

#include "engine/animation/ease.h"
#include "engine/core/time.h"
#include "engine/input/touches.h"
#include "engine/ui/slab.h"
#include "engine/ui/ui.h"
#include "sdk/backends/ad_layers.h"
#include "sdk/backends/house_ads/ad_poster.h"
#include "sdk/backends/house_ads/countdown_dial.h"

namespace zestivo::sdk {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kSpringSeconds = 0.3f;
constexpr Placement kMainButton{.position = {0, -785}, .size = {640, 156}};

Button& AddCloseButton(Node& parent) {
  Button& button = AddButton(parent, HouseAd::kCloseButton,
                             {.anchor = Anchor::kTopRight, .position = {-85, -80}, .size = Vec2(150)});
  Node& disc = AddImage(button.GetNode(), "Disc", {.size = Vec2(100)},
                        {.sprite = Sprite::Circle(), .tint = theme::kInk.WithAlpha(0.8f)})
                   .GetNode();
  AddImage(disc, "Cross", {.position = {0, -1}, .size = Vec2(76)}, {.sprite = Sprite::Load("icons/close.svg")});
  button.PressedChanged.Connect(disc, [&disc](bool pressed) { disc.SetLocalScale(pressed ? 0.85f : 1); });
  return button;
}

}  // namespace

void HouseAd::Show(Settings settings) {
  Node& root = AddCanvas(Scene::Root(), "HouseAd", kFullScreenAdOrder);
  // The fade and the countdown run in this node's updates, so they have to go on while the ad's
  // own suspension holds the game.
  root.RunWhileSuspended();
  root.Add<Fader>({.opacity = 0, .blocksTouches = false});
  HouseAd& ad = root.Add<HouseAd>(std::move(settings));
  // If building fails, the ad never opens: it holds nothing up, and removes itself.
  ad.Build();
  root.Get<Fader>().BlocksTouches = true;
  if (ad._settings.suspendsGame) ad._suspension.emplace();
  _showing = ad;
}

void HouseAd::Build() {
  Node& root = GetNode();
  TouchSurface& anywhere = AddTouchSurface(root, "Anywhere");
  ProductFigure& figure =
      AddWidget(root, "Poster", {.anchor = Anchor::kFill}).Add<AdPoster>(ProductAt(_settings.product)).Figure();
  Button& product =
      AddButton(root, kProductButton, {.position = AdPoster::kFigurePosition, .size = {500, AdPoster::kFigureHeight}});
  product.Clicked.Connect(figure, &ProductFigure::Poke);
  product.Clicked.Connect(this, _settings.onClicked);
  AddCloseButton(root).Clicked.Connect(this, &HouseAd::Close);

  Button& main = IsRewarded() ? AddPill(root, kClaimButton, kMainButton, "Claim reward", true)
                              : AddPill(root, kPlayOnButton, kMainButton, "Play on", true);
  main.Clicked.Connect(this, &HouseAd::Close);
  _mainButton = main.GetNode();
  // A rewarded ad leaves here, so a tap on the backdrop or the product does not close it.
  if (IsRewarded()) return AddRewardControls();
  anywhere.Clicked.Connect(this, &HouseAd::Close);
  product.Clicked.Connect(this, &HouseAd::Close);
}

void HouseAd::AddRewardControls() {
  // While the button is hidden its age stays 0, so its spring starts when the countdown ends.
  _mainButton->SetActive(false);
  _waitNotice =
      AddImage(GetNode(), "Wait", kMainButton, {.sprite = Sprite::RoundedBox(78), .tint = theme::kInk.WithAlpha(0.6f)})
          .GetNode();
  AddLabel(*_waitNotice, "Text", {.position = {-72, 0}}, "Reward in", {.size = 70});
  _dial = AddCountdownDial(*_waitNotice, {.anchor = Anchor::kRight, .position = {-82, 0}, .size = Vec2(184)});
}

void HouseAd::OnUpdate() {
  // Time spent minimised is not time spent watching.
  const float seconds = std::min(Time::UnscaledDelta(), Time::kMaxDelta);
  float& opacity = GetNode().Get<Fader>().Opacity;
  // A full fade takes 0.15 s, so a frame of 0.05 s moves the opacity by a third.
  opacity = MoveTowards(opacity, IsOpen() ? 1 : 0, seconds / kFadeSeconds);
  if (!IsOpen()) {
    if (opacity == 0) GetNode().Destroy();
    return;
  }

  // The test of _secondsLeft ends the calls once the countdown is over, so onRewarded runs once.
  // Closing the ad earlier ends them too, and then no reward is given.
  if (IsRewarded() && _secondsLeft > 0) CountDown(seconds);
  if (_mainButton->IsActive()) _mainButtonAge += seconds;
  // The scale springs from 0.6 to 1 over 0.3 s. The sine added below swings it by 0.025 either
  // way, about once a second.
  const float spring = Lerp(0.6f, 1.0f, Eased(Ease::OutBack, _mainButtonAge / kSpringSeconds));
  _mainButton->SetLocalScale(spring + 0.025f * std::sin(6 * _mainButtonAge));
  if (Touches::WasKeyPressed(Key::Escape)) Close();
}

void HouseAd::CountDown(float seconds) {
  _secondsLeft -= seconds;
  _dial->Show(_secondsLeft, kCountdownSeconds);
  if (_secondsLeft > 0) return;
  _waitNotice->SetActive(false);
  _mainButton->SetActive(true);
  _settings.onRewarded();
}

void HouseAd::Close() {
  if (!IsOpen()) return;
  // Cleared before the callback, so that a second Close, even one made from onClosed, stops at the
  // check above.
  _showing = nullptr;
  _suspension.reset();
  GetNode().Get<Fader>().BlocksTouches = false;
  _settings.onClosed();
}

}  // namespace zestivo::sdk
