/*
 * Counts the attempts to ask for a rating in saved values, and runs the overlay that asks.
 * CountAttempt decides and Open shows, so a caller can let time pass between the two. Both buttons
 * lead to Disable, which closes the overlay through UIManager once the ending has played; the rate
 * button also stops later attempts from coming due.
 */
#include "game/framework/interface/android_rate_us.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/framework/config/game_config.h"
#include "game/framework/game_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/progress/saved.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {
namespace {

enum class RateState { Asking, Rated, Exhausted };

constexpr Saved<RateState> kState{"__RATEUSANDROID__"};
constexpr Saved<int> kShowAttempts{"__RATEUSANDROIDATTEMPTCOUNT__"};
constexpr Saved<int> kShowCount{"__RATEUSANDROIDSHOWCOUNT__"};

// With an interval of 3, attempts 0, 3 and 6 are due. With an interval of 0 or less, only attempt
// 0 is.
bool IsDue(int attempt) {
  const int interval = GameConfig::RateUsShowInEachXCall;
  return interval > 0 ? attempt % interval == 0 : attempt == 0;
}

// On real time, because the next level's offer may stop game time under the overlay.
Routine CallAfter(float seconds, std::function<void()> call) {
  co_await RealSeconds(seconds);
  if (call) call();
}

}  // namespace

bool AndroidRateUs::CountAttempt() {
  if (kState.Get() != RateState::Asking) return false;
  // The count is read before it is raised, so IsDue sees the number of attempts made before this
  // one. Once the state has left Asking, attempts are no longer counted.
  const int attempt = kShowAttempts.Get();
  kShowAttempts.Add(1);
  return IsDue(attempt);
}

void AndroidRateUs::Open() {
  GameManager::UIManager().OpenOverlay(OverlayType());
  kShowCount.Add(1);
  // With maxShowCount at 3, the third showing still opens, and CountAttempt refuses from then on.
  if (kShowCount.Get() >= _settings.maxShowCount) kState.Set(RateState::Exhausted);
}

void AndroidRateUs::Disable() {
  const auto close = [this] { GameManager::UIManager().CloseOverlay(OverlayType()); };
  PlayAnimationNamed(kEndingState, *_settings.animator, close, 1);
}

void AndroidRateUs::OnRateUsClicked() {
  sdk::QuorvelSDK::ShowRateUs();
  kState.Set(RateState::Rated);
  Disable();
}

void AndroidRateUs::PlayAnimationNamed(const std::string& name, Animator& animator, std::function<void()> onFinished,
                                       float speed) {
  if (name.empty() || !animator.HasState(name)) {
    // The callback has to run here too: Disable passes the closing of the overlay in it, and
    // without an ending state the overlay would stay open.
    if (onFinished) onFinished();
    return;
  }
  if (animator.HasFloat("Direction")) animator.SetFloat("Direction", speed);
  animator.Play(name);
  StartRoutine(CallAfter(animator.CurrentLength(), std::move(onFinished)));
}

void AndroidRateUs::OnBeforeOpen(const Value&) {
  _settings.noThanksButton->Clicked.Connect(this, &AndroidRateUs::OnNoThanksClicked);
  _settings.rateButton->Clicked.Connect(this, &AndroidRateUs::OnRateUsClicked);
}

void AndroidRateUs::OnAfterOpen(const Value&) { _settings.animator->Play(kOpeningState); }

void AndroidRateUs::OnBeforeClose() {
  // Undoes what OnBeforeOpen connected; otherwise an overlay opened twice would answer one click
  // twice.
  _settings.noThanksButton->Clicked.Disconnect(this, &AndroidRateUs::OnNoThanksClicked);
  _settings.rateButton->Clicked.Disconnect(this, &AndroidRateUs::OnRateUsClicked);
}

}  // namespace zestivo
