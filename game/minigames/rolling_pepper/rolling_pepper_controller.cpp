/*
 * Takes one game from Init to `OnFinish`. Init instantiates a level and waits; the first press
 * starts the rollers, the steering and the platform, and the platform's end calls Finish.
 * FinishRoutine then raises the score, undoes the connections of the first press and plays the
 * ending.
 */
#include "game/minigames/rolling_pepper/rolling_pepper_controller.h"

#include <stdexcept>

#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::rolling_pepper {

RollingPepperController::RollingPepperController(Settings settings)
    : _miniGameCamera(settings.miniGameCamera),
      _miniGameCanvas(settings.miniGameCanvas),
      _inputHandler(settings.inputHandler),
      _cylinderAnimators(std::move(settings.cylinderAnimators)),
      _levels(std::move(settings.levels)) {}

void RollingPepperController::Init(int levelIndex) {
  // Must precede the character's Init, which reads the input handler through it.
  Instance = this;
  if (_levels.empty()) throw std::out_of_range("The rolling platform has no levels");
  const int count = static_cast<int>(_levels.size());
  // The second modulo wraps negative indices too: of 3 levels, 4 picks 1 and -1 picks 2.
  _currentLevel = _levels[((levelIndex % count) + count) % count].Instantiate(GetNode());
  _currentLevel->GetNode().SetActive(true);
  _currentLevel->Character().Init();
  for (const Ref<Animator>& cylinder : _cylinderAnimators) cylinder->Speed = 0;
  _inputHandler->OnSelected.Connect(this, &RollingPepperController::OnFirstInteraction);
}

void RollingPepperController::OnFirstInteraction(const PointerEvent&) {
  for (const Ref<Animator>& cylinder : _cylinderAnimators) cylinder->Speed = 1;
  // Otherwise each further press would connect the handlers and start the platform again.
  _inputHandler->OnSelected.Disconnect(this, &RollingPepperController::OnFirstInteraction);
  CharController& character = _currentLevel->Character();
  character.Trigger().OnEat.Connect(this, &RollingPepperController::OnEat);
  character.Trigger().OnPuke.Connect(this, &RollingPepperController::OnPuke);
  character.MovingControl_Start();
  _currentLevel->Platform().Platform_Start(_currentLevel->PlatformMoveTime());
}

void RollingPepperController::OnEat() {
  VibrationManager::Vibrate(HapticKind::HeavyImpact);
  _currentLevel->Character().Animation_Eat();
}

void RollingPepperController::OnPuke() {
  VibrationManager::Vibrate(HapticKind::Failure);
  _currentLevel->Character().Animation_Puke();
}

void RollingPepperController::Finish() {
  // The flag is never cleared, so the score is raised once per controller.
  if (_finishing) return;
  _finishing = true;
  StartRoutine(FinishRoutine());
}

Routine RollingPepperController::FinishRoutine() {
  OnGainScore.Raise(kFinishScore);
  // Steering and eating still work during this first pause.
  co_await Seconds(kFinishStepSeconds);
  CharController& character = _currentLevel->Character();
  character.MovingControl_Stop();
  VibrationManager::Vibrate(HapticKind::Success);
  character.Animation_Finish();
  character.Trigger().OnEat.Disconnect(this, &RollingPepperController::OnEat);
  character.Trigger().OnPuke.Disconnect(this, &RollingPepperController::OnPuke);
  co_await Seconds(kFinishStepSeconds);
  OnFinish.Raise();
}

}  // namespace zestivo::rolling_pepper
