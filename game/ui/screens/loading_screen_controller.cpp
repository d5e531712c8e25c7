/*
 * Holds the loading screen until two SDK events have been heard in order, then fills the bar and
 * fades out. The handler of the tracking result is what starts listening for the remote
 * configuration, and that one's handler sets a flag for OnUpdate to act on. Meanwhile FakeFill
 * moves the bar by itself, until _gameLoaded tells it that the real ending has taken over.
 */
#include "game/ui/screens/loading_screen_controller.h"

#include "engine/animation/tween.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {
namespace {

using sdk::QuorvelSDK;

constexpr float kFakeFillDelay = 3;
constexpr float kFakeFillStep = 0.064f;
constexpr float kFakeFillLimit = 0.9f;
constexpr float kClosingDelay = 1;
constexpr float kClosingSeconds = 0.75f;
constexpr float kUncoverDelay = 0.2f;
constexpr float kAlmostOpaque = 0.996f;
constexpr float kFadeSeconds = 0.18f;

}  // namespace

void LoadingScreenController::OnCreate() {
  QuorvelSDK::DoIfOrWhenOccured(sdk::events::kTrackingAuthorizationResulted,
                                {this, &LoadingScreenController::OnATTResulted});
  StartRoutine(FakeFill());
}

void LoadingScreenController::OnATTResulted() {
  QuorvelSDK::DoIfOrWhenOccured(sdk::events::kRemoteConfigCompleted,
                                {this, &LoadingScreenController::OnRCFetchingComplete});
}

// Both listeners end with the screen, and hearing either event twice changes nothing.
void LoadingScreenController::OnRCFetchingComplete() { _fetchComplete = true; }

void LoadingScreenController::OnUpdate() {
  // MainSceneLoaded sets _gameLoaded first, so the closing tweens start once although this runs
  // every frame.
  if (_fetchComplete && !_gameLoaded) MainSceneLoaded();
}

Routine LoadingScreenController::FakeFill() {
  co_await RealSeconds(kFakeFillDelay);
  // The test comes before the step, so the bar may pass the limit by less than one step. From an
  // empty bar, 14 frames give 0.896 and the 15th gives 0.96, which ends the loop.
  while (_view.fillingBar->FillAmount() < kFakeFillLimit && !_gameLoaded) {
    _view.fillingBar->SetFillAmount(_view.fillingBar->FillAmount() + kFakeFillStep);
    co_await NextFrame();
  }
}

void LoadingScreenController::MainSceneLoaded() {
  _gameLoaded = true;
  // Nothing is drawn behind an opaque screen. This way the level's slow first frame falls into the wait, not the fade.
  Tween::After(*this, kUncoverDelay, [this] { _view.fader->Opacity = kAlmostOpaque; }).Unscaled();
  Tween::Value(*this, _view.fillingBar->FillAmount(), 1.0f, kClosingSeconds,
               [this](float fill) { _view.fillingBar->SetFillAmount(fill); })
      .Eased(Ease::OutQuad)
      .Delay(kClosingDelay)
      .Unscaled()
      .OnComplete([this] { GetNode().Destroy(); });
  // The delay is 1 + 0.75 - 0.18 = 1.57 seconds, so the fade ends at 1.75, together with the bar,
  // whose completion destroys the node.
  Tween::Value(*this, kAlmostOpaque, 0.0f, kFadeSeconds, [this](float opacity) { _view.fader->Opacity = opacity; })
      .Delay(kClosingDelay + kClosingSeconds - kFadeSeconds)
      .Unscaled();
}

}  // namespace zestivo
