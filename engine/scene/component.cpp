/*
 * Carries a component through its life, from creation to destruction. `SyncWithNode` compares the
 * wanted state with the flags of the last call and runs the hooks that are due; going live queues
 * the component for `RunStart`, which enters it in the scene's update lists. `Destroy` only queues
 * it, and `RunDestroy` does the work later.
 */
#include "engine/scene/component.h"

#include "engine/core/errors.h"
#include "engine/scene/hook_guard.h"
#include "engine/scene/scene.h"

namespace zestivo {

Node& Component::GetNode() const {
  if (!_node) throw NullError("The component is not on a node yet");
  return *_node;
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_node) SyncWithNode();
}

void Component::Destroy() { Scene::Get()._doomedComponents.emplace_back(this); }

RoutineId Component::StartRoutine(Routine routine) {
  _hasRoutines = true;
  return Scene::Get()._routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Scene::Get()._routines.Stop(id); }

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) Scene::Get()._routines.StopAllOf(*this);
}

void Component::OnFixedUpdate() { Scene::Get()._fixedUpdates.Remove(*this); }

void Component::OnUpdate() { Scene::Get()._updates.Remove(*this); }

void Component::OnLateUpdate() { Scene::Get()._lateUpdates.Remove(*this); }

void Component::SyncWithNode() {
  if (!_created && !_destroyed && _node->IsActiveInScene()) {
    // Set before the hook runs, so that a nested call from inside `OnCreate` cannot create it
    // again.
    _created = true;
    GuardedHook(*this, "OnCreate", [&] { OnCreate(); });
  }
  // Worked out after `OnCreate`, so a component that disables itself there never gets `OnEnable`
  // from this call.
  const bool live = _created && _enabled && !_destroyed && _node->IsActiveInScene();
  const bool wasLive = std::exchange(_live, live);
  // The exchange returns the old value and stores the new one before the right side is read, so
  // this means "was active, and now is not".
  const bool deactivated = std::exchange(_nodeWasActive, _node->IsActiveInScene()) && !_nodeWasActive;
  if (live && !wasLive) {
    if (!_started) Scene::Get()._unstarted.emplace_back(this);
    GuardedHook(*this, "OnEnable", [&] { OnEnable(); });
  } else if (wasLive && !live) {
    GuardedHook(*this, "OnDisable", [&] { OnDisable(); });
  }
  if (deactivated) GuardedHook(*this, "OnDeactivated", [&] { OnDeactivated(); });
}

void Component::RunStart() {
  // A component can go live, be disabled and go live again before it starts, and so be queued
  // twice; the flags let only one start through.
  if (_started || !_live) return;
  _started = true;
  Scene::Get().Enlist(*this);
  GuardedHook(*this, "OnStart", [&] { OnStart(); });
}

void Component::RunDestroy() {
  if (std::exchange(_destroyed, true)) return;
  // With `_destroyed` already set, this finds the component no longer live, so a live one gets
  // `OnDisable` before `OnDestroy`.
  SyncWithNode();
  if (_created) GuardedHook(*this, "OnDestroy", [&] { OnDestroy(); });
  // After the hook, so routines begun in `OnDestroy` are stopped too.
  StopAllRoutines();
  if (_started) Scene::Get().Delist(*this);
}

}  // namespace zestivo
