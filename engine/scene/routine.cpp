/*
 * Advances nested coroutines and decides when their waits are over. A routine that awaits another
 * is resumed through it, so the innermost one runs and its wait is the one that counts. A failure
 * stays in the promise until RethrowFailure passes it on.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"

namespace zestivo {
namespace {

// Frame times are floats, so sixty of them can fall a hair short of a second.
constexpr double kSlack = 1e-6;

}  // namespace

bool Wait::IsOver() const {
  switch (kind) {
    case Kind::Frame:
      return true;
    case Kind::GameSeconds:
      return Time::Now() + kSlack >= until;
    case Kind::RealSeconds:
      return Time::UnscaledNow() + kSlack >= until;
    case Kind::Condition:
      return (*condition)();
    case Kind::PhysicsStep:
      break;
  }
  return false;
}

void Routine::Resume() {
  promise_type& promise = _handle.promise();
  if (promise.awaited) {
    promise.awaited->Resume();
    if (!promise.awaited->IsDone()) return;
    // Cleared before the caller goes on, because the awaited routine may be destroyed as soon as
    // it does.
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

// The deadline is fixed when this is called, not when it is awaited.
TimedWait Seconds(float seconds) { return {Wait::Kind::GameSeconds, Time::Now() + seconds}; }

TimedWait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, Time::UnscaledNow() + seconds}; }

}  // namespace zestivo
