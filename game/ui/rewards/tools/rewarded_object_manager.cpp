/*
 * Keeps each tool's status in the preferences under a key made of the game's name and the item id.
 * Reads fill in missing defaults themselves, so a game outside the first-run list works too.
 * Select and SetItemData store what they are told without checking ownership.
 */
#include "game/ui/rewards/tools/rewarded_object_manager.h"

#include <stdexcept>

#include "engine/platform/preferences.h"

namespace zestivo {
namespace {

constexpr std::string_view kFirstRunKey = "__RODI__";
constexpr MiniGameTypes kRewardedLevelTypes[] = {MiniGameTypes::EatingContest, MiniGameTypes::PepperShoot,
                                                 MiniGameTypes::CollectPeppers, MiniGameTypes::PickThePapper};

// Statuses are read and written through this key, so its range check covers both.
std::string KeyOf(MiniGameTypes type, int itemId) {
  if (itemId < 0 || itemId >= RewardedObjectManager::kItemCount) throw std::out_of_range("There is no such tool");
  return NameOf(type) + "_" + std::to_string(itemId);
}

}  // namespace

void RewardedObjectManager::Initialize() {
  if (Preferences::Has(kFirstRunKey)) return;
  for (const MiniGameTypes type : kRewardedLevelTypes) WriteMissingDefaults(type);
  Preferences::SetString(kFirstRunKey, "True");
}

void RewardedObjectManager::WriteMissingDefaults(MiniGameTypes type) {
  for (int id = 0; id < kItemCount; ++id) {
    if (!Preferences::Has(KeyOf(type, id))) SetItemData(type, id, id == 0 ? ItemStatus::Selected : ItemStatus::Lock);
  }
}

ItemStatus RewardedObjectManager::GetItemData(MiniGameTypes miniGameType, int itemId) {
  const std::string key = KeyOf(miniGameType, itemId);
  // Writes all of the game's absent items, not just this one, and leaves stored ones alone.
  if (!Preferences::Has(key)) WriteMissingDefaults(miniGameType);
  return ItemStatus{Preferences::GetInt(key)};
}

void RewardedObjectManager::SetItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status) {
  Preferences::SetInt(KeyOf(miniGameType, itemId), static_cast<int>(status));
}

bool RewardedObjectManager::IsOwned(MiniGameTypes miniGameType, int itemId) {
  const ItemStatus status = GetItemData(miniGameType, itemId);
  return status == ItemStatus::Selected || status == ItemStatus::Unlock;
}

// A locked item becomes owned by being selected, which is how a won tool is stored. Choosing the
// selected item again takes it to Unlock and straight back to Selected.
void RewardedObjectManager::Select(MiniGameTypes miniGameType, int itemId) {
  for (int id = 0; id < kItemCount; ++id) {
    if (GetItemData(miniGameType, id) == ItemStatus::Selected) SetItemData(miniGameType, id, ItemStatus::Unlock);
  }
  SetItemData(miniGameType, itemId, ItemStatus::Selected);
}

// Item 0 is also the answer when nothing is marked Selected, so the loop looks only at 2 and 1.
int RewardedObjectManager::GetSelectedItem(MiniGameTypes type) {
  for (int id = kItemCount - 1; id > 0; --id) {
    if (GetItemData(type, id) == ItemStatus::Selected) return id;
  }
  return 0;
}

}  // namespace zestivo
