#include "engine/scene/routine.h"

#include "engine/core/time.h"

namespace zestivo {

void Routine::Resume() {
  promise_type& promise = _handle.promise();
  if (promise.awaited) {
    promise.awaited->Resume();
    if (!promise.awaited->IsDone()) return;
    promise.awaited = nullptr;
  }
  _handle.resume();
}

const Wait& Routine::Waiting() const {
  const promise_type& promise = _handle.promise();
  return promise.awaited ? promise.awaited->Waiting() : promise.wait;
}

void Routine::RethrowFailure() const {
  if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
}

TimedWait NextFrame() { return {Wait::Kind::Frame, 0}; }

TimedWait NextPhysicsStep() { return {Wait::Kind::PhysicsStep, 0}; }

TimedWait Seconds(float seconds) { return {Wait::Kind::GameSeconds, Time::Now() + seconds}; }

TimedWait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, Time::UnscaledNow() + seconds}; }

}  // namespace zestivo
