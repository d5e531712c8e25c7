#pragma once

#include "engine/core/current.h"
#include "engine/scene/node.h"
#include "engine/scene/roster.h"
#include "engine/scene/routine_runner.h"

namespace zestivo {

/// The one tree of nodes, and the running of their components' hooks.
class Scene : public Current<Scene> {
 public:
  Scene();
  ~Scene();

  static Node& Root() { return *Get()._root; }
  /// A top-level node. It lives until it is destroyed or the engine stops.
  static Node& AddNode(std::string name, const NodeSettings& settings = {}) {
    return Root().AddChild(std::move(name), settings);
  }
  /// An inactive root beside the scene's, for trees that are built ahead and thrown away: nothing under it is found
  /// from `Root`, and nothing under it runs.
  static Node& Backstage() { return *Get()._backstage; }
  static bool IsRoutineRunning(RoutineId id) { return Get()._routines.IsRunning(id); }
  static bool IsSuspended() { return _suspensions > 0; }

  // The engine calls these, in the order of `Engine::RunFrame`.

  void StartNewComponents();
  void FixedUpdate() { RunHooks(_fixedUpdates, "OnFixedUpdate", &Component::OnFixedUpdate); }
  void Update() { RunHooks(_updates, "OnUpdate", &Component::OnUpdate); }
  void LateUpdate() { RunHooks(_lateUpdates, "OnLateUpdate", &Component::OnLateUpdate); }
  RoutineRunner& Routines() { return _routines; }
  void DestroyDoomed();

  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  void NotifyQuit();
  /// Destroys every node now.
  void Clear();

 private:
  friend class Component;
  friend class Node;
  friend class Suspension;

  void Enlist(Component& component);
  void Delist(const Component& component);
  void RunHooks(Roster<Component>& roster, const char* name, void (Component::*hook)());
  void DestroyNow(Node& node);
  void DestroyNow(Component& component);

  static inline int _suspensions = 0;

  std::unique_ptr<Node> _root;
  std::unique_ptr<Node> _backstage;
  RoutineRunner _routines;
  std::vector<Ref<Component>> _unstarted;
  Roster<Component> _fixedUpdates;
  Roster<Component> _updates;
  Roster<Component> _lateUpdates;
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
};

/// While one of these lives the game stands still, with its time scale untouched: no hook, routine, tween, animator or
/// new touch reaches a node, except under `Node::RunWhileSuspended`.
class Suspension {
 public:
  Suspension() { ++Scene::_suspensions; }
  Suspension(const Suspension&) = delete;
  Suspension& operator=(const Suspension&) = delete;
  ~Suspension() { --Scene::_suspensions; }
};

}  // namespace zestivo
