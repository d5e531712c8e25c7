#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace zestivo::art {

/// Remembers where one part of a node's placement rests while an effect displaces it. A value that somebody else sets
/// in the meantime becomes the new rest.
template <class T, T (Node::*kGet)() const, void (Node::*kSet)(T)>
class Resting {
 public:
  T Rest(const Node& node) {
    if (_shown != (node.*kGet)()) _rest = (node.*kGet)();
    return _rest;
  }

  void Show(Node& node, T value) {
    (node.*kSet)(value);
    _shown = (node.*kGet)();
  }

  void Restore(Node& node) { Show(node, Rest(node)); }

 private:
  T _rest{};
  std::optional<T> _shown;
};

using RestingPosition = Resting<Vec3, &Node::LocalPosition, &Node::SetLocalPosition>;
using RestingRotation = Resting<Quat, &Node::LocalRotation, &Node::SetLocalRotation>;
using RestingScale = Resting<Vec3, &Node::LocalScale, &Node::SetLocalScale>;

}  // namespace zestivo::art
