/*
 * Runs the ride as a small state machine in which _phase decides what each call may do. Init sets
 * the speed and waits for a press, StartTheGame moves from Waiting to Riding, and GetScore, Fail
 * and Finish act only while Riding. That guard makes late or repeated contacts harmless, so a ride
 * cannot be both lost and won.
 */
#include "game/minigames/fly_board_river/flyboard_game_controller.h"

#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/fly_board_river/input_container.h"

namespace zestivo::fly_board_river {

void FlyboardGameController::Init(int levelIndex) {
  // The lookup throws before the input is connected, so a level without a speed never starts
  // listening.
  Player().characterMoveSpeed = static_cast<float>(_settings.levelSpeeds.at(levelIndex));
  InputContainer::OnClickInput.Connect(this, &FlyboardGameController::StartTheGame);
}

void FlyboardGameController::StartTheGame() {
  // The input signal is shared and static, so it is let go at the first press; later presses no
  // longer arrive here.
  InputContainer::OnClickInput.Disconnect(this, &FlyboardGameController::StartTheGame);
  if (_phase != Phase::Waiting) return;
  _phase = Phase::Riding;
  Player().Move();
  Started.Raise();
}

void FlyboardGameController::GetScore() {
  if (_phase != Phase::Riding) return;
  VibrationManager::Vibrate(HapticKind::Success);
  _settings.miniGame->GainScore(kMarkerScore, FeedbackType::SmallFeedback);
  Scored.Raise();
}

void FlyboardGameController::Fail() {
  if (_phase != Phase::Riding) return;
  // Set before anything else happens, so a second obstacle hit in the same crash returns at the
  // check above.
  _phase = Phase::Failed;
  VibrationManager::Vibrate(HapticKind::Failure);
  CameraShake();
  Player().Stop();
  Player().FailAnim();
  Crashed.Raise();
  StartRoutine(LoseAfterPause());
}

// The restart button is hidden and nothing offers a second chance here, so a crash must end the level.
Routine FlyboardGameController::LoseAfterPause() {
  co_await Seconds(kFailPause);
  _settings.miniGame->FinishMiniGame(false);
}

void FlyboardGameController::Finish() {
  if (_phase != Phase::Riding) return;
  _phase = Phase::Finished;
  Player().Stop();
  Won.Raise();
  _settings.miniGame->FinishMiniGame(true);
}

void FlyboardGameController::ShowFinishParticle() {
  if (_settings.finishParticle) _settings.finishParticle->SetActive(true);
}

void FlyboardGameController::CameraShake() {
  Node& camera = MiniGameCamera().GetNode();
  const Quat rest = camera.LocalRotation();
  const Vec3 right = kRight;
  _shakeAmount = kShakeDegrees;
  _shake.Cancel();
  _shakeFade.Cancel();
  // The swing loops on at whatever amount the fade has left, which ends at nothing.
  _shake = Tween::Value(camera, 0.0f, 1.0f, kShakePeriod,
                        [this, &camera, rest, right](float swing) {
                          // Each step turns from the stored rest pose, not from the last frame's,
                          // so the swings do not add up. An amount of 2 at a swing of 0.5 tilts
                          // the camera by 1 degree.
                          camera.SetLocalRotation(rest * AngleAxis(_shakeAmount * swing, right));
                        })
               .Eased(Ease::Shake)
               .Loop();
  _shakeFade = Tween::Value(*this, kShakeDegrees, 0.0f, kShakeFade, [this](float amount) {
                 _shakeAmount = amount;
               }).Eased(Ease::OutQuad);
}

void FlyboardGameController::Retry() {
  // Drops the loss that LoseAfterPause may still be waiting to report; otherwise it would end the
  // new ride up to 1.5 seconds later.
  StopAllRoutines();
  Player().ResetPosition();
  _phase = Phase::Riding;
  Player().Move();
}

}  // namespace zestivo::fly_board_river
