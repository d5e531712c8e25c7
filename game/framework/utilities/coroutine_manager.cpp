/*
 * Provides one shared component for routines without an owner, and a routine that drives a
 * progress value from 0 to 1 over time.
 */
#include "game/framework/utilities/coroutine_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace zestivo {

CoroutineManager& CoroutineManager::Instance() {
  return _instance ? *_instance : Scene::AddNode("CoroutineManager").Add<CoroutineManager>();
}

void CoroutineManager::OnCreate() {
  if (_instance) {
    // A second copy removes its whole node, so the first instance stays the one in use.
    GetNode().Destroy();
  } else {
    _instance = this;
  }
}

Routine CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction, std::function<void()> completedAction,
                                        std::function<bool()> interruptCondition, float durationInSeconds,
                                        bool useFixedUpdate) {
  if (!lerpAction) {
    Log::Error("LerpCoroutine --> lerpAction cannot be null!");
    co_return;
  }
  // A duration of zero or less starts at 1, which skips the loop and its division and goes
  // straight to the final call.
  float value = durationInSeconds > 0 ? 0 : 1;
  while (value < 1 && !(interruptCondition && interruptCondition())) {
    lerpAction(value);
    value += Time::Delta() / durationInSeconds;
    const TimedWait step = useFixedUpdate ? NextPhysicsStep() : NextFrame();
    co_await step;
  }
  // An interrupted run is still below 1 here. A full run of one second in steps of 0.25 passes 0,
  // 0.25, 0.5 and 0.75, then 1.
  if (value >= 1) lerpAction(1);
  if (completedAction) completedAction();
}

}  // namespace zestivo
