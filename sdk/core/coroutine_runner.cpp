/*
 * Runs actions after a delay or once a condition holds, as routines on a component. The free
 * functions take the host from the caller, while the runner is a single object that passes its own
 * component to them. Init creates that component and has to come first, since the runner's methods
 * go straight to it.
 */
#include "sdk/core/coroutine_runner.h"

#include "sdk/core/function_binder.h"
#include "sdk/core/kit_node.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_query.h"

namespace zestivo::sdk {
namespace {

// Adds nothing to Component; it is there to host the runner's routines.
class QuorvelCoroutineRunnerBehaviour : public Component {};

// The parameters are taken by value so that they live in the coroutine's frame; a reference to the
// caller's action could be gone when the wait ends.
Routine RunAfter(TimedWait wait, Action action) {
  co_await wait;
  if (action) action();
}

Routine RunWhen(Condition condition, Action action) {
  // The condition belongs to this coroutine's frame, so it stays alive for as long as it is being
  // checked.
  co_await Until(std::as_const(condition));
  if (action) action();
}

}  // namespace

RoutineId CoroutineUtilities::DoAfterSecondsRealtime(Component& host, float seconds, Action action) {
  return host.StartRoutine(RunAfter(RealSeconds(seconds), std::move(action)));
}

RoutineId CoroutineUtilities::DoAfterSeconds(Component& host, float seconds, Action action) {
  return host.StartRoutine(RunAfter(Seconds(seconds), std::move(action)));
}

RoutineId CoroutineUtilities::DoAfterCondition(Component& host, Condition condition, Action action) {
  return host.StartRoutine(RunWhen(std::move(condition), std::move(action)));
}

void CoroutineUtilities::StopCoroutine(Component& host, RoutineId id) { host.StopRoutine(id); }

void QuorvelCoroutineRunner::Init() {
  // The component is stored before the query is bound and the event is sent, so a listener that
  // reacts by asking for the runner gets it and not null.
  Instance()._runnerInstance = AddKitNode("QuorvelCoroutineRunner").Add<QuorvelCoroutineRunnerBehaviour>();
  // The binding looks the runner up at each query instead of keeping a pointer from now.
  FunctionBinder::Bind(SDKQuery::Coroutines::GET_COROUTINE_RUNNER, [] { return Value::Record(GetRunnerInstance()); });
  QuorvelSDK::SendSDKEvent(events::kCoroutineRunnerReady);
}

QuorvelCoroutineRunner& QuorvelCoroutineRunner::Instance() {
  // Built on first use and kept until the program ends, apart from the component, which Init adds.
  static QuorvelCoroutineRunner runner;
  return runner;
}

ICoroutineRunner* QuorvelCoroutineRunner::GetRunnerInstance() {
  // The object itself can always be had, so it is the component that tells whether the runner is
  // usable.
  return Instance()._runnerInstance ? &Instance() : nullptr;
}

RoutineId QuorvelCoroutineRunner::DoAfterSecondsRealtime(float seconds, Action action) {
  return CoroutineUtilities::DoAfterSecondsRealtime(*_runnerInstance, seconds, std::move(action));
}

RoutineId QuorvelCoroutineRunner::DoAfterSeconds(float seconds, Action action) {
  return CoroutineUtilities::DoAfterSeconds(*_runnerInstance, seconds, std::move(action));
}

RoutineId QuorvelCoroutineRunner::DoAfterCondition(Condition condition, Action action) {
  return CoroutineUtilities::DoAfterCondition(*_runnerInstance, std::move(condition), std::move(action));
}

RoutineId QuorvelCoroutineRunner::StartCoroutine(Routine routine) {
  // The routine is ready-made, with no delay or condition to wrap, so it goes directly to the
  // component.
  return _runnerInstance->StartRoutine(std::move(routine));
}

// The id must come from this runner, because the routine is stopped on the runner's own component.
void QuorvelCoroutineRunner::StopCoroutine(RoutineId id) { CoroutineUtilities::StopCoroutine(*_runnerInstance, id); }

}  // namespace zestivo::sdk
