/*
 * Keeps the level orders and the mini-game settings, which can be replaced while the game runs,
 * and answers questions about them. The state sits in two function-local statics shared by all
 * callers: the orders start from the built-in set, the settings start empty. The setters and the
 * parser write to them, and the getters hand out copies or a pointer. The reward functions at the
 * end depend on neither.
 */
#include "game/framework/config/game_config.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "game/framework/config/level_orders.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {
namespace {

/// By `MiniGameTypes`.
constexpr std::string_view kDescriptions[] = {"",
                                              "",
                                              "Pick The Pepper",
                                              "Match The Peppers",
                                              "Shoot The Pepper",
                                              "Chop The Peppers!",
                                              "Bring The Peppers Down",
                                              "Pull For Peppers!",
                                              "Sort The Peppers!",
                                              "Eat All Peppers!",
                                              "Spice It Up!",
                                              "Fill The HotMeter!",
                                              "Catch The Peppers",
                                              "Solve the Pipes",
                                              "Grill It Up!",
                                              "Swipe & Eat The Peppers",
                                              "Go For a Hot Run",
                                              "Harvest Chili Peppers!",
                                              "Hit Floating Heads With Pepper",
                                              "Drag & Cut The Peppers!",
                                              "Heal The Pepper!",
                                              "",
                                              "Solve the peppers",
                                              "Collect Seeds From Pepper!",
                                              "Make Cotton Pepper!",
                                              "Swap Peppers to Right Color",
                                              "Sauce The Chickens!",
                                              "Shred the Pepper!",
                                              "Paint It!"};
// The table is indexed by the enum's value, so its length must match. The check catches a missing
// or surplus entry, but not two that are swapped.
static_assert(std::size(kDescriptions) == static_cast<size_t>(MiniGameTypes::MagicPepper) + 1);

// The position is the reward index, so reordering changes which item a reward gives.
constexpr CharacterItem kRewardedItemUnlockOrder[] = {
    HandSlotTypes::Boxing, HeadSlotTypes::Fighter,    FeetSlotTypes::Boxing,       BackSlotTypes::Cape,
    BeltSlotTypes::Boxing, FaceSlotTypes::SunGlasses, NeckSlotTypes::PearlNecklace};

// Built at first use, so it is ready even when another static's initialiser asks for it. The
// setters write through the returned reference.
LevelOrders& Orders() {
  static LevelOrders orders = LevelOrders::BuiltIn();
  return orders;
}

std::map<MiniGameTypes, GameConfig::MiniGameConfig>& MiniGameConfigs() {
  static std::map<MiniGameTypes, GameConfig::MiniGameConfig> configs;
  return configs;
}

// An exact match, capitals included. An empty list answers false for every game type.
bool Lists(const GameConfig::GameTypes& games, std::string_view gameType) {
  return std::ranges::find(games, gameType) != games.end();
}

}  // namespace

// These return copies, so a caller may change its list without touching the shared one.
std::vector<LevelIDs> GameConfig::LevelOrder() { return Orders().levels; }
std::vector<int> GameConfig::FrontMicroGameOrder() { return Orders().frontMicroGames; }
std::vector<int> GameConfig::EndMicroGameOrder() { return Orders().endMicroGames; }

// Each setter replaces one list and leaves the other two as they were.
void GameConfig::SetLevelOrder(std::vector<LevelIDs> order) { Orders().levels = std::move(order); }
void GameConfig::SetFrontMicroGameOrder(std::vector<int> order) { Orders().frontMicroGames = std::move(order); }
void GameConfig::SetEndMicroGameOrder(std::vector<int> order) { Orders().endMicroGames = std::move(order); }
void GameConfig::RestoreBuiltInOrders() { Orders() = LevelOrders::BuiltIn(); }

// Parses everything before it replaces anything. Empty or rejected text leaves the current orders
// in force, and accepted text swaps in the whole set at once, so lists from two sources are not
// mixed.
void GameConfig::LevelOrderParser(std::string_view levelOrderCSV) {
  if (levelOrderCSV.empty()) return;
  if (std::optional<LevelOrders> parsed = LevelOrders::Parse(CSVToStringArray(levelOrderCSV))) {
    Orders() = std::move(*parsed);
  } else {
    Log::Error("Remote LevelIDs are mismatched! Please Try Updating The Application");
  }
}

std::vector<std::string> GameConfig::CSVToStringArray(std::string_view text) {
  return sdk::QuorvelSDK::CsvToStringArray(std::string(text));
}

bool GameConfig::CanGameShowPrimaryMoneyBubble(std::string_view gameType) {
  return Lists(_gamesHavingPrimaryMoneyBubble, gameType);
}

bool GameConfig::CanGameShowSecondaryMoneyBubble(std::string_view gameType) {
  return Lists(_gamesHavingSecondaryMoneyBubble, gameType);
}

bool GameConfig::CanGameShowCollectableKeys(std::string_view gameType) {
  return Lists(_gamesHavingKeyBubble, gameType);
}

bool GameConfig::CanGameShowToolset(std::string_view gameType) { return Lists(_gamesHavingToolset, gameType); }

bool GameConfig::CanGameTutorialHand(std::string_view gameType) { return Lists(_gamesHavingTutorialHand, gameType); }

// Finds the type by making a level id for each one, with 0 as the second argument, and comparing
// its game type with the label. The first match wins. A type whose entry is empty returns an empty
// string; only a label that matches no type throws.
std::string GameConfig::GetMiniGameDescription(std::string_view miniGameLabel) {
  for (int kind = 0; kind < std::ssize(kDescriptions); ++kind) {
    if (GameTypeOf(LevelIdOf(MiniGameTypes{kind}, 0)) == miniGameLabel) return std::string(kDescriptions[kind]);
  }
  throw std::out_of_range("No description for the game type " + std::string(miniGameLabel));
}

// Null until a first key is set for the type. The pointer leads into a std::map, whose entries
// stay put when others are added, so later calls for other types leave it valid. Later writes for
// the same type show through it.
const GameConfig::MiniGameConfig* GameConfig::GetMiniGameConfig(MiniGameTypes type) {
  const auto found = MiniGameConfigs().find(type);
  return found == MiniGameConfigs().end() ? nullptr : &found->second;
}

// Creates the type's entry if needed; setting a key again replaces its value.
void GameConfig::SetMiniGameConfig(MiniGameTypes type, const std::string& key, std::string value) {
  MiniGameConfigs()[type][key] = std::move(value);
}

// The growth is cut to a whole number before it is added: a first amount of 3 and a rate of 0.5 at
// level 5 give 3 + 2 = 5.
int GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(int currentRewardLevel) {
  // Both terms come from remote keys, and may be of any size.
  const double growth = std::trunc(RequiredAmountGrowthRate * static_cast<float>(currentRewardLevel));
  // An infinite rate times level 0 is NaN, which clamp would let through to the cast, so it counts
  // as no growth. Adding as double avoids integer overflow, and the clamp brings the sum into
  // int's range before the cast.
  const double amount = FirstRequiredLevelCompleteAmountToGetReward + (std::isnan(growth) ? 0 : growth);
  // The popup divides by it: a first amount of 0 still needs one level.
  return static_cast<int>(std::clamp<double>(amount, 1, INT_MAX));
}

// Counts from 0. With seven items, index 6 gives the last one, and 7 or a negative index gives
// nullopt, which callers must expect once the rewards run out.
std::optional<CharacterItem> GameConfig::GetRewardedItemAtLevel(int index) {
  if (index < 0 || index >= std::ssize(kRewardedItemUnlockOrder)) return std::nullopt;
  return kRewardedItemUnlockOrder[index];
}

}  // namespace zestivo
