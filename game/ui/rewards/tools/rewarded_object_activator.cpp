/*
 * Switches between prebuilt sets of nodes so that one tool of a mini-game shows, falling back to
 * item 0 when the player does not own the requested one.
 */
#include "game/ui/rewards/tools/rewarded_object_activator.h"

#include "game/framework/game_manager.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"

namespace zestivo {
namespace {

void SetActive(const ActivatorRewardedObject& item, bool active) {
  for (const Ref<Node>& piece : item.objectPieces) piece->SetActive(active);
}

}  // namespace

void RewardedObjectActivator::CheckItemStatus(MiniGameTypes gameType, int itemIndex) {
  // All go off first, so a node listed under two items stays on if the shown one has it.
  for (const ActivatorRewardedObject& item : _rewardedObjects) SetActive(item, false);
  const bool isOwned = GameManager::RewardedObjectManager().IsOwned(gameType, itemIndex);
  SetActive(_rewardedObjects.at(isOwned ? itemIndex : 0), true);
}

}  // namespace zestivo
