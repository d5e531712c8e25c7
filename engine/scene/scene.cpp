/*
 * Runs the components' hooks and carries out the destruction that nodes and components have asked
 * for. Each round of hooks first starts the waiting components, then walks a roster, passing over
 * those that are not live or are suspended. Destruction disables a tree, runs its destruction
 * hooks, frees ended routines and only then releases the memory.
 */
#include "engine/scene/scene.h"

#include "engine/scene/hook_guard.h"

namespace zestivo {
namespace {

template <class Hook>
void NotifyLive(const Node& root, const char* name, Hook hook) {
  for (Component* component : root.FindAllInTree<Component>()) {
    if (component->IsLive()) GuardedHook(*component, name, [&] { hook(*component); });
  }
}

}  // namespace

Scene::Scene() : _root(new Node("Scene", nullptr, {})), _backstage(new Node("Backstage", nullptr, {.active = false})) {}

// Clear runs hooks and sweeps routines, so it must come while the members still exist.
Scene::~Scene() { Clear(); }

void Scene::StartNewComponents() {
  // Start hooks may activate more components, which join the end of the list.
  size_t waiting = 0;
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    if (!component) continue;
    if (component->GetNode().IsSuspended()) {
      // Suspended components are packed at the front in their old order: with A and C suspended,
      // A, B, C becomes A, C. The write index never passes the read index.
      _unstarted[waiting++] = component;
    } else {
      component->RunStart();
    }
  }
  _unstarted.resize(waiting);
}

void Scene::Enlist(Component& component) {
  for (Roster<Component>* roster : {&_fixedUpdates, &_updates, &_lateUpdates}) roster->Add(component);
}

void Scene::Delist(const Component& component) {
  for (Roster<Component>* roster : {&_fixedUpdates, &_updates, &_lateUpdates}) roster->Remove(component);
}

void Scene::RunHooks(Roster<Component>& roster, const char* name, void (Component::*hook)()) {
  StartNewComponents();
  roster.ForEach([&](Component& component) {
    // Asked for each component in turn, since an earlier hook in the same walk may have disabled
    // it.
    if (!component.IsLive() || component.GetNode().IsSuspended()) return;
    GuardedHook(component, name, [&] { (component.*hook)(); });
  });
}

void Scene::DestroyDoomed() {
  // Hooks may doom more objects. Each list is emptied before it is walked, so these land in a
  // fresh one and the loop goes round again.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
  }
  _routines.Sweep();
}

void Scene::DestroyNow(Node& node) {
  node.SetActive(false);
  // A destruction hook may add components to the dying tree; they must be told too.
  for (bool settled = false; !settled;) {
    settled = true;
    for (Component* component : node.FindAllInTree<Component>()) {
      // Read before RunDestroy, so the loop ends only after a pass that met no newly added
      // component.
      settled &= component->_destroyed;
      component->RunDestroy();
    }
  }
  // The locals of the tree's routines are destroyed while its nodes still exist.
  _routines.Sweep();
  node.Detach().reset();
}

void Scene::DestroyNow(Component& component) {
  component.RunDestroy();
  _routines.Sweep();
  std::erase_if(component.GetNode()._components, [&](const auto& owned) { return owned.get() == &component; });
}

void Scene::NotifyFocus(bool focused) {
  NotifyLive(*_root, "OnFocusChanged", [&](Component& component) { component.OnFocusChanged(focused); });
}

void Scene::NotifyPause(bool paused) {
  NotifyLive(*_root, "OnPauseChanged", [&](Component& component) { component.OnPauseChanged(paused); });
}

void Scene::NotifyQuit() {
  NotifyLive(*_root, "OnQuit", [](Component& component) { component.OnQuit(); });
}

void Scene::Clear() {
  // Everything is disabled while everything still exists.
  _root->SetActive(false);
  while (_root->ChildCount() > 0) DestroyNow(_root->Child(_root->ChildCount() - 1));
  while (_root->ComponentCount() > 0) DestroyNow(_root->ComponentAt(0));
  // The root itself survives and can take new nodes that run.
  _root->SetActive(true);
  while (_backstage->ChildCount() > 0) DestroyNow(_backstage->Child(_backstage->ChildCount() - 1));
}

}  // namespace zestivo
