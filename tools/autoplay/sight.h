#pragma once

#include <optional>
#include <vector>

#include "game/framework/hosting/mini_game_manager.h"

// What a scripted player can find out by looking. Nothing here changes the scene.
namespace zestivo::autoplay {

/// Where a point of the world shows on the screen.
Vec2 OnScreen(const Camera& camera, Vec3 world);
Vec2 OnScreen(const MiniGameManager& game, Vec3 world);
Vec2 OnScreen(const MiniGameManager& game, const Node& node);
/// From (0, 0) at the bottom left to (1, 1).
Vec2 ScreenShare(float x, float y);

/// The node whose handlers would get a touch at that point, or null.
const Node* ReceiverAt(Vec2 point);
/// Whether a touch at that point would go to the node or to something below it.
bool TouchReaches(Vec2 point, const Node& node);
/// The point, or else the nearest one around it, at which a touch reaches the node even when it is a little off.
/// Use it where a bubble or a button may be in the way.
std::optional<Vec2> ClearPointNear(Vec2 point, const Node& node, float radius = 300);

/// The components of that type on active nodes of the tree, in its order.
template <class T>
std::vector<Ref<const T>> AllActive(const Node& root) {
  std::vector<Ref<const T>> all;
  for (const T* found : root.FindAllInTree<T>()) {
    if (found->GetNode().IsActiveInScene()) all.emplace_back(found);
  }
  return all;
}

/// The first of those, or an empty handle.
template <class T>
Ref<const T> FirstActive(const Node& root) {
  const std::vector<Ref<const T>> all = AllActive<T>(root);
  return all.empty() ? Ref<const T>() : all.front();
}

}  // namespace zestivo::autoplay
