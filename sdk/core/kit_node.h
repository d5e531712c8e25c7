#pragma once

#include "engine/scene/scene.h"

namespace zestivo::sdk {

/// A top-level node of the kit. It lives for the process, and goes on while an ad or a dialog suspends the game.
inline Node& AddKitNode(std::string name) {
  Node& node = Scene::AddNode(std::move(name));
  node.RunWhileSuspended();
  return node;
}

}  // namespace zestivo::sdk
