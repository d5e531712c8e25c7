#pragma once

#include <map>
#include <vector>

#include "game/framework/config/level_ids.h"
#include "game/framework/progress/character_slots.h"

namespace zestivo {

/// The game's configuration: built-in values that remote keys overwrite (see `RCClientSetup`).
/// A game type is the letters of a level's group, such as "AA", and is compared exactly.
class GameConfig {
 public:
  using GameTypes = std::vector<std::string>;
  using MiniGameConfig = std::map<std::string, std::string>;

  // The order of levels. A micro-game number n names `MicroGameTypes` value n - 1; 0 and -1 mean none.

  static std::vector<LevelIDs> LevelOrder();
  static std::vector<int> FrontMicroGameOrder();
  static std::vector<int> EndMicroGameOrder();
  static void SetLevelOrder(std::vector<LevelIDs> order);
  static void SetFrontMicroGameOrder(std::vector<int> order);
  static void SetEndMicroGameOrder(std::vector<int> order);
  static void RestoreBuiltInOrders();
  /// Reads a quoted list of entries such as `1Jb` into the three orders. A faulty list is logged and changes nothing.
  static void LevelOrderParser(std::string_view levelOrderCSV);
  /// The pieces of a quoted list: `"a","b"`.
  static std::vector<std::string> CSVToStringArray(std::string_view text);

  // The games that use each feature

  static GameTypes GamesHavingPrimaryMoneyBubble() { return _gamesHavingPrimaryMoneyBubble; }
  static GameTypes GamesHavingSecondaryMoneyBubble() { return _gamesHavingSecondaryMoneyBubble; }
  static GameTypes GamesHavingKeyBubble() { return _gamesHavingKeyBubble; }
  static GameTypes GamesHavingToolset() { return _gamesHavingToolset; }
  static GameTypes GamesHavingTutorialHand() { return _gamesHavingTutorialHand; }
  static void SetPrimaryMoneyBubbleGames(GameTypes games) { _gamesHavingPrimaryMoneyBubble = std::move(games); }
  static void SetSecondaryMoneyBubbleGames(GameTypes games) { _gamesHavingSecondaryMoneyBubble = std::move(games); }
  static void SetKeyUsingGames(GameTypes games) { _gamesHavingKeyBubble = std::move(games); }
  static void SetToolsetUsingGames(GameTypes games) { _gamesHavingToolset = std::move(games); }
  static void SetTutorialHandGames(GameTypes games) { _gamesHavingTutorialHand = std::move(games); }
  static bool CanGameShowPrimaryMoneyBubble(std::string_view gameType);
  static bool CanGameShowSecondaryMoneyBubble(std::string_view gameType);
  static bool CanGameShowCollectableKeys(std::string_view gameType);
  static bool CanGameShowToolset(std::string_view gameType);
  static bool CanGameTutorialHand(std::string_view gameType);

  // Single games

  /// Throws `std::out_of_range` for a game type that has no kind.
  static std::string GetMiniGameDescription(std::string_view miniGameLabel);
  /// Null when the kind has no settings.
  static const MiniGameConfig* GetMiniGameConfig(MiniGameTypes type);
  static void SetMiniGameConfig(MiniGameTypes type, const std::string& key, std::string value);

  // Rewards

  static int GetCurrentRequiredLevelCompleteAmountForReward(int currentRewardLevel);
  static std::optional<CharacterItem> GetRewardedItemAtLevel(int index);

  // A chest's money, both bounds included.
  static inline int NormalChestMinScore = 50;
  static inline int NormalChestMaxScore = 500;
  static inline int MegaChestMinScore = 750;
  static inline int MegaChestMaxScore = 1500;
  static inline int FirstRequiredLevelCompleteAmountToGetReward = 4;
  static inline float RequiredAmountGrowthRate = 1.5f;

  static inline bool CanShowKeySlotsOverlay = false;
  static inline bool IsNoConnectionPopupActive = true;
  static inline bool IsDescriptionsActive = false;
  static inline int RateUsShowInEachXCall = 999;
  static inline int ShowRateUsAfterLevel = 8;

  static void SetCanShowKeySlotsOverlay(bool can) { CanShowKeySlotsOverlay = can; }
  static void SetNoConnectionPopup(bool active) { IsNoConnectionPopupActive = active; }
  static void SetDescriptionStatus(bool active) { IsDescriptionsActive = active; }
  static void SetRateUsShowInEachXCall(int calls) { RateUsShowInEachXCall = calls; }
  static void SetShowRateUsAfterLevel(int level) { ShowRateUsAfterLevel = level; }
  static void SetFirstRequiredLevelCompleteAmountForReward(int levels) {
    FirstRequiredLevelCompleteAmountToGetReward = levels;
  }
  static void SetRequiredLCompleteAmountGrowthRateForReward(float rate) { RequiredAmountGrowthRate = rate; }

 private:
  static inline GameTypes _gamesHavingPrimaryMoneyBubble;
  static inline GameTypes _gamesHavingSecondaryMoneyBubble;
  static inline GameTypes _gamesHavingKeyBubble;
  static inline GameTypes _gamesHavingToolset;
  static inline GameTypes _gamesHavingTutorialHand;
};

}  // namespace zestivo
