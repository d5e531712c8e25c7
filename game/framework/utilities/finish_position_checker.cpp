/*
 * Polls a progress value after a first delay and raises the event once the value exceeds the
 * finish; a value equal to it keeps waiting.
 */
#include "game/framework/utilities/finish_position_checker.h"

namespace zestivo {

void FinishPositionChecker::FinishCheck() {
  _alreadyFinished = true;
  StopAllRoutines();
}

Routine FinishPositionChecker::Watch() {
  co_await Seconds(_settings.checkStartTime);
  while (Progress() <= _settings.finishValue) co_await Seconds(_settings.checkPeriod);
  // The flag outlives the routine, so neither a repeated StartCheck nor one after FinishCheck can
  // raise the event again.
  if (!std::exchange(_alreadyFinished, true)) FinishEvent.Raise();
}

float FinishPositionChecker::Progress() const {
  return _settings.followTransform ? _settings.followTransform->Position().z : Clamp01(_settings.splineProgress());
}

}  // namespace zestivo
