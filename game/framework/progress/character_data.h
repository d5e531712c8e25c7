#pragma once

#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

#include "game/framework/progress/character_slots.h"
#include "game/framework/progress/saved.h"

// What the player's character wears, its companions, and the progress towards its next item. All of it lives in the
// preferences.
namespace zestivo::CharacterData {

inline constexpr Saved<HandSlotTypes> HandSlotType{"__HANDSLOTTYPEKEY__"};
inline constexpr Saved<HeadSlotTypes> HeadSlotType{"__HEADSLOTTYPEKEY__"};
inline constexpr Saved<FeetSlotTypes> FeetSlotType{"__FEETSLOTTYPEKEY__"};
inline constexpr Saved<BackSlotTypes> BackSlotType{"__BACKSLOTTYPEKEY__"};
inline constexpr Saved<BeltSlotTypes> BeltSlotType{"__BELTSLOTTYPEKEY__"};
inline constexpr Saved<FaceSlotTypes> FaceSlotType{"__FACESLOTTYPEKEY__"};
inline constexpr Saved<NeckSlotTypes> NeckSlotType{"__NECKSLOTTYPEKEY__"};
inline constexpr Saved<float> GainedPercentage{"__GAINEDPERCENTAGEKEY__"};
inline constexpr Saved<int> RewardLevelIndex{"__REWARDLEVELINDEXKEY__"};
inline constexpr Saved<int> CompanionLevelIndex{"__COMPANIONLEVELINDEXKEY__"};

/// Puts the item into the slot of its enumeration. No item, or a companion, is logged and refused.
void SetSlot(const std::optional<CharacterItem>& item, const std::function<void()>& onSuccess = {});
/// Takes the `typeid` of a slot's enumeration or of `CompanionTypes`; throws `std::invalid_argument` for any other.
bool IsSlotEmpty(const std::type_info& slotType);

std::vector<CompanionTypes> Companions();
bool HasCompanion(CompanionTypes type);
/// Does nothing for a companion that the character already has.
void AddCompanion(CompanionTypes type, const std::function<void()>& onSuccess = {});

}  // namespace zestivo::CharacterData
