#pragma once

#include "engine/scene/component.h"
#include "game/framework/config/game_types.h"

namespace zestivo {

/// Saved as its number.
enum class ItemStatus {
  Selected,  ///< Owned, and chosen for play.
  Unlock,    ///< Owned.
  Lock,
};

/// Which of each mini-game's three tools the player owns. Item 0 is free; items 1 and 2 are won.
/// Nothing is kept in memory, and every change is saved with the frame that made it.
class RewardedObjectManager final : public Component {
 public:
  static constexpr int kItemCount = 3;

  /// Writes the defaults of the games that have tools, on the first run only.
  void Initialize();

  /// Throws `std::out_of_range` for an id that is not 0, 1 or 2.
  ItemStatus GetItemData(MiniGameTypes miniGameType, int itemId);
  void SetItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status);
  bool IsOwned(MiniGameTypes miniGameType, int itemId);
  /// Chooses an item for play. The one that was chosen stays owned.
  void Select(MiniGameTypes miniGameType, int itemId);
  int GetSelectedItem(MiniGameTypes type);

 private:
  void WriteMissingDefaults(MiniGameTypes type);
};

}  // namespace zestivo
