/*
 * Keeps the score of a round and chooses what follows each throw. Init sets the target and
 * connects the touches; from then on the flying pepper reports a hit through GetScore or a miss
 * through LoseScore, and calls ConditionControl once per throw to count it and pick between win,
 * next pepper and defeat.
 */
#include "game/minigames/throw_halo/throw_halo_controller.h"

#include <fmt/core.h>

#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::throw_halo {
namespace {

// Three hits and two misses add up to 3 * 50 - 2 * 20 = 110 points.
constexpr int kHitPoints = 50;
constexpr int kMissPoints = -20;
constexpr float kVerdictDelay = 1;

}  // namespace

ThrowHaloController::ThrowHaloController(Settings settings)
    : InputHandler(settings.inputHandler),
      ThrowController(settings.throwController),
      GamePlay(settings.gamePlay),
      ObjectToThrowList(std::move(settings.objectToThrowList)),
      _text(settings.text) {}

void ThrowHaloController::Init(int charCount) {
  SuccessThrowTarget = charCount;
  Control_Activate();
}

void ThrowHaloController::Control_Activate() {
  InputHandler->PointerDown.Connect(ThrowController, &ThrowHaloThrowController::OnPointerDown);
  InputHandler->PointerUp.Connect(ThrowController, &ThrowHaloThrowController::OnPointerUp);
  InputHandler->Drag.Connect(ThrowController, &ThrowHaloThrowController::OnDrag);
  // Raised last, when the touches are connected. Listeners ask for WaitingPepper, so the list must
  // not be exhausted.
  ReadyToThrow.Raise();
}

void ThrowHaloController::Control_DeActivate() {
  InputHandler->PointerDown.Disconnect(ThrowController, &ThrowHaloThrowController::OnPointerDown);
  InputHandler->PointerUp.Disconnect(ThrowController, &ThrowHaloThrowController::OnPointerUp);
  InputHandler->Drag.Disconnect(ThrowController, &ThrowHaloThrowController::OnDrag);
}

void ThrowHaloController::GetScore() {
  Manager->GainScore(kHitPoints, FeedbackType::SmallFeedback);
  ++SuccessThrowCounter;
}

void ThrowHaloController::LoseScore() {
  VibrationManager::Vibrate(HapticKind::Warning);
  Manager->GainScore(kMissPoints, FeedbackType::SmallFeedback);
}

Routine ThrowHaloController::ConditionControlLate() {
  // Counted before the choice below, so WaitingPepper already means the next pepper when
  // InitiateNextThrow runs.
  ++ThrowCounter;
  _text->SetText(fmt::format("{}/{}", SuccessThrowCounter, SuccessThrowTarget));

  // The target is tested before the supply: hits on throws 1, 3 and 5 win, although the fifth
  // throw leaves no pepper.
  if (SuccessThrowCounter >= SuccessThrowTarget) {
    TargetReached.Raise();
    co_await Seconds(kVerdictDelay);
    Manager->FinishMiniGame(true);
  } else if (ThrowCounter < std::ssize(ObjectToThrowList)) {
    GamePlay->InitiateNextThrow();
  } else {
    PeppersRanOut.Raise();
    co_await Seconds(kVerdictDelay);
    isGameOver = true;
    Control_DeActivate();
    VibrationManager::Vibrate(HapticKind::Failure);
    Manager->OpenRewardedPopup();
  }
}

}  // namespace zestivo::throw_halo
