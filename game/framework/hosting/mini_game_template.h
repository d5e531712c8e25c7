#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/framework/config/game_types.h"
#include "game/framework/hosting/lighting.h"

namespace zestivo {

class MiniGameManager;

/// A tool that the player can win and then play with.
struct RewardedItem {
  std::string name;
  /// Builds the item under the node, at any size, to be seen from -z. Its picture is a render of this.
  std::function<void(Node&)> addModel;
};

/// All that the rest of the game knows of a mini-game. Each game's folder has one function that returns it.
struct MiniGameTemplate {
  MiniGameTypes type{};
  std::string name;  ///< What `--game` takes.
  int variants = 1;  ///< Its layouts: variant 0 is the level with the letter a.
  LightAndShadowSettings lighting;
  /// Fills and wires the inactive root, adds the game's manager to the root itself and returns it.
  std::function<MiniGameManager&(Node& root)> build;
  /// Optional: makes the game's cached meshes and textures behind the loading screen. It must not use `Random()`.
  std::function<void()> warmUp;
  /// For a game that offers tools, by item index; item 0 is the free one.
  std::vector<RewardedItem> rewardedItems;

  /// The new tree is inactive: no hook has run yet.
  MiniGameManager& Instantiate(Node& parent) const;
};

}  // namespace zestivo
