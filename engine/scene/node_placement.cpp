/*
 * Stores placement relative to the parent and derives the world placement from it on demand. Local
 * setters mark the node and its subtree stale, and World() rebuilds the cache when it is next
 * read, ancestors first. World setters convert into the parent's space and end in the local ones.
 */
#include "engine/scene/node.h"

namespace zestivo {
namespace {

/// Division that gives `fallback` along an axis that has been scaled to nothing.
Vec3 Unscaled(Vec3 value, Vec3 scale, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    // Value (6, 4, 5) with scale (2, 0, 5) and fallback (9, 9, 9) gives (3, 9, 1).
    if (std::abs(scale[axis]) > 1e-12f) fallback[axis] = value[axis] / scale[axis];
  }
  return fallback;
}

}  // namespace

void Node::SetParent(Node& parent, Keep keep) {
  if (parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot become a child of itself");
  // Read before the move, while the old ancestors still determine them.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  std::unique_ptr<Node> self = Detach();
  parent._children.push_back(std::move(self));
  _parent = &parent;
  // The local values are unchanged so far, so no setter has marked the cache stale.
  MarkMoved();

  if (keep == Keep::WorldPlace) {
    const Vec3 formerLocalScale = _localScale;
    SetPosition(position);
    SetRotation(rotation);
    // At local scale one, WorldScale() measures what the new ancestors contribute: a world scale
    // of 6 under 2 needs a local 3.
    SetLocalScale(kOne);
    SetLocalScale(Unscaled(scale, WorldScale(), formerLocalScale));
  }
  RefreshActivity();
}

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (rotation == _localRotation) return;
  // Conjugates stand in for inverses elsewhere, which holds only for unit quaternions.
  _localRotation = glm::normalize(rotation);
  MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
  const Mat4& matrix = WorldMatrix();
  // Projecting on the node's axes keeps the sign of a mirrored local scale, which column lengths
  // would lose.
  const glm::mat3 axes = glm::mat3_cast(Rotation());
  return {glm::dot(axes[0], Vec3(matrix[0])), glm::dot(axes[1], Vec3(matrix[1])), glm::dot(axes[2], Vec3(matrix[2]))};
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
  return Unscaled(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, kZero);
}

const Node::WorldPlacement& Node::World() const {
  if (_world.stale) {
    const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _world.matrix = _parent ? _parent->WorldMatrix() * local : local;
    _world.rotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
    _world.stale = false;
    ++_world.version;
  }
  return _world;
}

void Node::MarkMoved() {
  // Everything below a stale node is stale already.
  if (std::exchange(_world.stale, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

}  // namespace zestivo
