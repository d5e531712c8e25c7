#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace zestivo {

/// How a new node starts. The placement is relative to its parent.
struct NodeSettings {
  Vec3 position = kZero;
  Vec3 euler = kZero;
  Vec3 scale = kOne;
  bool active = true;
  std::optional<int> layer;  ///< The parent's when left out.
  std::string tag;
};

/// What re-parenting preserves.
enum class Keep { WorldPlace, LocalPlace };

/// An object in the scene: a placement, components and children, which it owns.
/// References to nodes and components are good until the end of the frame; hold a `Ref` for longer.
class Node final : public Object {
 public:
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the top of the scene down to this node, for messages.
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  void SetLayerOfTree(int layer);

  // Tree

  Node& AddChild(std::string name, const NodeSettings& settings = {});
  /// Null only for the scene's root.
  Node* Parent() const { return _parent; }
  /// Makes this the last child of `parent`.
  void SetParent(Node& parent, Keep keep = Keep::WorldPlace);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  /// A copy of the list, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  /// The first descendant of that name, depth first, or null.
  Node* FindDescendant(std::string_view name) const;
  /// True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  /// An index beyond the last moves the node to the end.
  void SetSiblingIndex(int index);
  void MoveToLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // Life

  bool IsActive() const { return _active; }
  /// Active, and so are all its ancestors.
  bool IsActiveInScene() const { return _activeInScene; }
  void SetActive(bool active);
  /// Destroys the node and all below it at the end of the frame.
  void Destroy();
  /// Lets this tree go on while a `Suspension` holds the rest of the game: for dialogs and full-screen ads.
  void RunWhileSuspended() { _runsWhileSuspended = true; }
  bool IsSuspended() const;

  // Components. Those of an inactive tree can be found and called like any other.

  template <class T>
  T& Add(typename T::Settings settings) {
    return static_cast<T&>(Attach(new T(std::move(settings))));
  }
  template <class T, class... Args>
  T& Add(Args&&... args) {
    if constexpr (sizeof...(Args) == 0 && requires { typename T::Settings; }) {
      return Add<T>(typename T::Settings{});
    } else {
      return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }
  }

  /// The first component that is a `T` (a class or an interface), or null.
  template <class T>
  T* Find() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Throws `NullError` when there is none.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }
  template <class T>
  T* FindInParents() const {
    T* found = Find<T>();
    return found || !_parent ? found : _parent->FindInParents<T>();
  }
  /// On this node or below it, depth first, inactive nodes included.
  template <class T>
  T* FindInTree() const {
    T* found = Find<T>();
    for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->FindInTree<T>();
    return found;
  }
  template <class T>
  std::vector<T*> FindAllInTree() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }
  int ComponentCount() const { return static_cast<int>(_components.size()); }
  Component& ComponentAt(int index) const { return *_components.at(index); }

  // Placement relative to the parent

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEuler() const { return ToEuler(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // Placement in the world

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const { return World().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// Along the node's own axes; approximate when a parent's uneven scale shears it.
  Vec3 WorldScale() const;
  const Mat4& WorldMatrix() const { return World().matrix; }
  /// Changes whenever the world placement may have.
  uint32_t PlacementVersion() const { return World().version; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void MoveBy(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  void TurnLocally(Vec3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }
  void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class Scene;

  struct WorldPlacement {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    uint32_t version = 0;
    bool stale = true;
  };

  Node(std::string name, Node* parent, const NodeSettings& settings);

  Component& Attach(Component* component);
  std::unique_ptr<Node> Detach();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  const WorldPlacement& World() const;
  void MarkMoved();

  template <class T>
  void Collect(std::vector<T*>& all) const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const auto& child : _children) child->Collect(all);
  }

  std::string _name;
  std::string _tag;
  Node* _parent;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale;
  mutable WorldPlacement _world;
  int _layer = kDefaultLayer;
  bool _active;
  bool _activeInScene;
  bool _runsWhileSuspended = false;
};

}  // namespace zestivo
