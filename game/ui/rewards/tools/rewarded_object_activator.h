#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "game/framework/config/game_types.h"

namespace zestivo {

/// A tool as the tool set shows it.
struct RewardedObject {
  Sprite icon;
  std::vector<Ref<Node>> objectPieces;
};

/// The nodes that make up one tool.
struct ActivatorRewardedObject {
  std::vector<Ref<Node>> objectPieces;
};

/// Shows the one tool that a mini-game is played with.
class RewardedObjectActivator final : public Component {
 public:
  struct Settings {
    std::vector<ActivatorRewardedObject> rewardedObjects;  ///< By item id.
  };

  explicit RewardedObjectActivator(Settings settings) : _rewardedObjects(std::move(settings.rewardedObjects)) {}

  /// Shows the item if the player owns it, and otherwise item 0.
  void CheckItemStatus(MiniGameTypes gameType, int itemIndex);

 private:
  std::vector<ActivatorRewardedObject> _rewardedObjects;
};

}  // namespace zestivo
