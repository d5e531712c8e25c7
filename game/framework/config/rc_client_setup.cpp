/*
 * Fills `GameConfig` from remote keys, either at once or when remote configuration completes. Each
 * key goes through a small helper for its type: lists, switches and counts. The helpers are built
 * so that a key without a usable value keeps the present setting. Mini-game settings take one more
 * step, in which each entry of the list is split into a kind and its pairs.
 */
#include "game/framework/config/rc_client_setup.h"

#include "engine/core/log.h"
#include "game/framework/config/game_config.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/utilities/string_utilities.h"

namespace zestivo {
namespace {

using sdk::QuorvelSDK;
using sdk::StringUtilities::Split;

/// An entry looks like `HotWings|speed_3:count_5`. The pairs before a fault stay stored.
bool StoreMiniGameSettings(const std::string& entry) {
  // `HotWings|speed_3:count_5` gives the kind HotWings, then speed with "3" and count with "5".
  // Neither keys nor values can hold a separator: of `speed_3_4` only the 3 is stored.
  const std::vector<std::string> parts = Split(entry, "|");
  const std::optional<MiniGameTypes> type = ParseMiniGameType(parts[0]);
  if (!type || parts.size() < 2) return false;
  for (const std::string& pair : Split(parts[1], ":")) {
    const std::vector<std::string> keyAndValue = Split(pair, "_");
    if (keyAndValue.size() < 2) return false;
    GameConfig::SetMiniGameConfig(*type, keyAndValue[0], keyAndValue[1]);
  }
  return true;
}

void SetMiniGameSettings(std::vector<std::string> entries) {
  for (const std::string& entry : entries) {
    // A faulty entry is only logged, so the entries after it still apply.
    if (!StoreMiniGameSettings(entry)) Log::Error("Remote Config Parse Error in \"" + entry + "\"");
  }
}

void ApplyList(std::string_view key, void (*set)(std::vector<std::string>)) {
  const std::string text = QuorvelSDK::RC_GetString(key, "");
  // An empty text skips the setter, because calling it would replace the present list.
  if (!text.empty()) set(GameConfig::CSVToStringArray(text));
}

// The present value doubles as the fallback, so a missing key changes nothing.
void ApplySwitch(std::string_view key, bool& setting) { setting = QuorvelSDK::RC_GetBool(key, setting); }

template <class Number>
void SetUnlessNegative(Number& setting, Number value) {
  // Callers pass -1 as the fallback, which is dropped here. Zero is a valid setting and is stored.
  if (value >= 0) setting = value;
}

void ApplyCount(std::string_view key, int& setting) { SetUnlessNegative(setting, QuorvelSDK::RC_GetInt(key, -1)); }

}  // namespace

void RCClientSetup::OnInit() {
  if (QuorvelSDK::IsEventEmitted(sdk::events::kRemoteConfigCompleted)) {
    ApplySettingsOnApplicationStart();
  } else {
    // Position 0 matters: `GameManager` starts the managers from the same event, and they must
    // find these settings in place.
    QuorvelSDK::AddListener(sdk::events::kRemoteConfigCompleted, &ApplySettingsOnApplicationStart, {.position = 0});
  }
}

void RCClientSetup::ApplySettingsOnApplicationStart() {
  ApplyList("MGConfigs", SetMiniGameSettings);
  // The text is passed on unchecked, unlike the lists, since the parser itself leaves the orders
  // alone when the list is faulty.
  GameConfig::LevelOrderParser(QuorvelSDK::RC_GetString("LevelOrder", ""));
  ApplyList("PrimaryMoneyBubbleGames", GameConfig::SetPrimaryMoneyBubbleGames);
  ApplyList("SecondaryMoneyBubbleGames", GameConfig::SetSecondaryMoneyBubbleGames);
  ApplyList("KeyUsingGames", GameConfig::SetKeyUsingGames);
  ApplySwitch("CanShowKeySlotsOverlay", GameConfig::CanShowKeySlotsOverlay);
  ApplyList("TutorialHandGames", GameConfig::SetTutorialHandGames);
  ApplyCount("RateUsShowInEachXCall", GameConfig::RateUsShowInEachXCall);
  ApplyCount("ShowRateUsAfterLevel", GameConfig::ShowRateUsAfterLevel);
  ApplySwitch("GameDescriptions", GameConfig::IsDescriptionsActive);
  ApplyCount("FTRLCAFReward", GameConfig::FirstRequiredLevelCompleteAmountToGetReward);
  SetUnlessNegative(GameConfig::RequiredAmountGrowthRate, QuorvelSDK::RC_GetFloat("RLCGAFReward", -1));
  ApplyList("GamesHavingToolset", GameConfig::SetToolsetUsingGames);
  ApplySwitch("IsNoConnectionPopupActive", GameConfig::IsNoConnectionPopupActive);
}

}  // namespace zestivo
