/*
 * Holds the node tree together: parents own their children, and every node caches whether it and
 * all its ancestors are active. A change of activity first settles that flag throughout the
 * affected tree and only then tells the components. Destroy merely queues the node with the scene,
 * which later takes it out through Detach, as reordering and re-parenting do.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace zestivo {

Node::Node(std::string name, Node* parent, const NodeSettings& settings)
    : _name(std::move(name)),
      _tag(settings.tag),
      _parent(parent),
      _localPosition(settings.position),
      _localRotation(FromEuler(settings.euler)),
      _localScale(settings.scale),
      _active(settings.active),
      _activeInScene(settings.active && (!parent || parent->_activeInScene)) {
  SetLayer(settings.layer.value_or(parent ? parent->_layer : kDefaultLayer));
}

Node::~Node() {
  // Children go before this node's own components; left to member order, the components would go
  // first.
  _children.clear();
  _components.clear();
}

// The root's name is left out of the paths below it: B under the top-level node A gives A/B.
std::string Node::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name; }

void Node::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("There is no layer " + std::to_string(layer));
  _layer = layer;
}

void Node::SetLayerOfTree(int layer) {
  SetLayer(layer);
  for (const auto& child : _children) child->SetLayerOfTree(layer);
}

Node& Node::AddChild(std::string name, const NodeSettings& settings) {
  return *_children.emplace_back(new Node(std::move(name), this, settings));
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : _children) {
    // A match deep under an earlier child wins over a later direct child.
    if (child->_name == name) return child.get();
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  // Once detached, the node no longer counts in ChildCount(), so the clamp's upper bound is the
  // end of the list: with three siblings, index 9 becomes 2, the last place.
  std::unique_ptr<Node> self = Detach();
  auto& siblings = _parent->_children;
  siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

// Needs a parent, and leaves _parent as it was. The caller must put the node into a list or let it
// die.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::SetActive(bool active) {
  _active = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  // The whole tree changes state before the first hook runs, so hooks see it settled and may change it again.
  std::vector<Component*> affected;
  PropagateActivity(affected);
  for (Component* component : affected) component->SyncWithNode();
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
  const bool activeInScene = _active && (!_parent || _parent->_activeInScene);
  // With the flag unchanged, nothing below can change either. Deactivating a node under an
  // inactive parent thus alters only _active, and no component is told.
  if (activeInScene == _activeInScene) return;
  _activeInScene = activeInScene;
  for (const auto& component : _components) {
    if (!activeInScene) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : _children) child->PropagateActivity(affected);
}

void Node::Destroy() {
  if (!_parent) throw std::logic_error("The scene's root cannot be destroyed");
  // A node may be queued twice; the scene skips references whose node is gone.
  Scene::Get()._doomedNodes.emplace_back(this);
}

bool Node::IsSuspended() const {
  if (!Scene::IsSuspended()) return false;
  for (const Node* node = this; node; node = node->_parent) {
    if (node->_runsWhileSuspended) return false;
  }
  return true;
}

Component& Node::Attach(Component* component) {
  _components.emplace_back(component);
  component->_node = this;
  component->SyncWithNode();
  return *component;
}

void Node::ThrowMissing(const std::type_info& type) const { throw NullError(Path() + " has no " + TypeName(type)); }

}  // namespace zestivo
