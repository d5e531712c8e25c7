/*
 * Creates the paint counter at the start, ticks it while running, and passes on its end signal.
 */
#include "game/minigames/shared/drag_tool/change_counter_behaviour.h"

namespace zestivo {

void ChangeCounterBehaviour::OnStart() {
  _paintCounter.emplace(PaintValue, *Counter, _trend);
  _paintCounter->OnPaintEnd.Connect(this, &ChangeCounterBehaviour::HandlePaintEnd);
  _run = true;
}

void ChangeCounterBehaviour::OnUpdate() {
  if (_run && _paintCounter) _paintCounter->Tick();
}

void ChangeCounterBehaviour::HandlePaintEnd() {
  OnPaintEnd.Raise();
  // The counter is still empty if this is called before `OnStart`.
  if (_paintCounter) _paintCounter->OnPaintEnd.Disconnect(this, &ChangeCounterBehaviour::HandlePaintEnd);
  _run = false;
}

}  // namespace zestivo
