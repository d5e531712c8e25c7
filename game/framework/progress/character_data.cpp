/*
 * Stores the worn items and the companions in the preferences. Each worn item is a number under
 * the key of its slot, found at compile time from the item's enumeration, while the companions
 * share one key as comma-separated numbers. Nothing is cached here, so every query reads the
 * preferences again.
 */
#include "game/framework/progress/character_data.h"

#include <stdexcept>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "game/framework/utilities/parse_int.h"
#include "sdk/core/utilities/string_utilities.h"

namespace zestivo::CharacterData {
namespace {

constexpr const char* kCompanionsKey = "__COMPANIONTYPEKEY__";
// These copies hold only a key and a fallback, so setting one writes the same preference as the
// constant it came from. A slot enumeration in CharacterItem that is absent here would not compile
// in Wear.
constexpr std::tuple kSlots{HandSlotType, HeadSlotType, FeetSlotType, BackSlotType,
                            BeltSlotType, FaceSlotType, NeckSlotType};

template <class Item>
bool Wear(Item item) {
  std::get<Saved<Item>>(kSlots).Set(item);
  return true;
}

// Overload resolution prefers this to the template, whose body could not find a
// Saved<CompanionTypes> in the tuple.
bool Wear(CompanionTypes) { return false; }

}  // namespace

void SetSlot(const std::optional<CharacterItem>& item, const std::function<void()>& onSuccess) {
  if (!item || !std::visit([](auto value) { return Wear(value); }, *item)) {
    Log::Error("NotSuitableItem");
  } else if (onSuccess) {
    onSuccess();
  }
}

bool IsSlotEmpty(const std::type_info& slotType) {
  if (slotType == typeid(CompanionTypes)) return Companions().empty();

  // Still unset after the loop when no slot has the requested type, which is how an unknown type
  // is told from a filled slot.
  std::optional<bool> isEmpty;
  const auto examine = [&]<class Item>(const Saved<Item>& slot) {
    if (slotType == typeid(Item)) isEmpty = slot.Get() == Item::None;
  };
  std::apply([&](const auto&... slots) { (examine(slots), ...); }, kSlots);
  if (!isEmpty) throw std::invalid_argument("Slot Type is not found : [" + TypeName(slotType) + "]");
  return *isEmpty;
}

// A piece that is not a number is skipped, so that a damaged file cannot stop the game.
std::vector<CompanionTypes> Companions() {
  std::vector<CompanionTypes> companions;
  for (const std::string& piece : sdk::StringUtilities::Split(Preferences::GetString(kCompanionsKey), ",")) {
    if (const std::optional<int> number = ParseInt(piece)) companions.push_back(CompanionTypes{*number});
  }
  return companions;
}

bool HasCompanion(CompanionTypes type) { return std::ranges::count(Companions(), type) > 0; }

void AddCompanion(CompanionTypes type, const std::function<void()>& onSuccess) {
  // A duplicate returns before onSuccess, so the caller gets no call for it.
  if (HasCompanion(type)) return;
  std::string text;
  // The list is rebuilt from the pieces that parsed, so damaged ones disappear on the next
  // addition: "0,x" plus Akita is saved as "0,1".
  for (const CompanionTypes known : Companions()) text += std::to_string(static_cast<int>(known)) + ",";
  Preferences::SetString(kCompanionsKey, text + std::to_string(static_cast<int>(type)));
  if (onSuccess) onSuccess();
}

}  // namespace zestivo::CharacterData
