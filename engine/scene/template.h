#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace zestivo {

/// A recipe for an object tree. `build` fills and wires an inactive root and returns the part that callers talk to.
template <class T>
struct Template {
  std::string name;
  std::function<T&(Node& root)> build;

  /// The new tree is inactive: no hook has run yet.
  T& Instantiate(Node& parent) const {
    Node& root = parent.AddChild(name, {.active = false});
    try {
      return build(root);
    } catch (...) {
      root.Destroy();
      throw;
    }
  }
};

}  // namespace zestivo
