/*
 * Plays a round as two timed routines, Opening and Closing. Neither leads to the other: the round
 * stays open until Finish is called from outside, which starts the closing, the payment and the
 * final signal.
 */
#include "game/minigames/collect_falling_objects/collect_falling_objects_controller.h"

#include <stdexcept>

#include "game/framework/haptics/vibration_manager.h"

namespace zestivo::collect_falling_objects {

void CollectFallingObjectsController::Init(int levelIndex) {
  Instance = this;
  if (_levels.empty()) throw std::out_of_range("The catching game has no levels");
  const int count = static_cast<int>(_levels.size());
  // The double remainder keeps negative indices in range: with 3 levels, -1 gives -1, then 2, and
  // so picks the last.
  _currentLevel = _levels[((levelIndex % count) + count) % count].Instantiate(GetNode());
  _currentLevel->GetNode().SetActive(true);
  _currentLevel->Character().Init(*_inputHandler);
  StartRoutine(Opening());
}

Routine CollectFallingObjectsController::Opening() {
  co_await Seconds(kStartDelay);
  _currentLevel->LevelAnimator_Start();
  _currentLevel->Character().Moving_Start();
}

void CollectFallingObjectsController::Finish() {
  if (std::exchange(_finishing, true)) return;
  StartRoutine(Closing());
}

Routine CollectFallingObjectsController::Closing() {
  co_await Seconds(kFinishDelay);
  _currentLevel->Character().Moving_Stop();
  VibrationManager::Vibrate(HapticKind::Success);
  OnGainScore.Raise(kScore);
  co_await Seconds(kFinishSeconds);
  OnFinishGame.Raise();
}

}  // namespace zestivo::collect_falling_objects
