#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace zestivo {

class Node;

/// Behaviour or data attached to a node; made with `Node::Add`. A component that takes options declares them as a
/// nested `Settings` struct with good defaults.
///
/// The engine calls the hooks, and logs and survives an exception from any of them.
class Component : public Object {
 public:
  /// Not available in the constructor.
  Node& GetNode() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the scene.
  bool IsLive() const { return _live; }

  /// Removes this component from its node at the end of the frame.
  void Destroy();

  /// Runs the routine up to its first wait. It ends when the node is deactivated or this component is destroyed;
  /// disabling the component does not stop it.
  RoutineId StartRoutine(Routine routine);
  /// Does nothing for a routine that has ended.
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  /// Once, inside the node's first activation, even when the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after the creation hooks of everything activated with it, and before its first update or input.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// When the node leaves the active scene, after any `OnDisable`, and even when the component is disabled.
  virtual void OnDeactivated() {}
  /// Only if `OnCreate` ran. Every handle into the dying tree is still good.
  virtual void OnDestroy() {}

  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class Scene;

  // Override these freely. The defaults take the component off the hook's list, so an unused hook costs nothing.
  virtual void OnFixedUpdate();
  virtual void OnUpdate();
  virtual void OnLateUpdate();

  /// Runs whichever of the creation, enable and disable hooks is due.
  void SyncWithNode();
  void RunStart();
  void RunDestroy();

  Node* _node = nullptr;
  bool _enabled = true;
  bool _live = false;
  bool _nodeWasActive = false;
  bool _created = false;
  bool _started = false;
  bool _destroyed = false;
  bool _hasRoutines = false;
};

}  // namespace zestivo
