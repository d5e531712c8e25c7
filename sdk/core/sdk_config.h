#pragma once

#include <utility>
#include <vector>

#include "sdk/core/value_reading.h"

namespace zestivo::sdk {

/// The prefix tells the value's type: text, int32, bool, a `List` of int32 or a `Color` record.
enum class SDKConfigKeys {
  STR_MEDIATION_APP_KEY_IOS,
  STR_MEDIATION_APP_KEY_ANDROID,
  STR_MEDIATION_URL_PRIVACY_POLICY,
  STR_MEDIATION_URL_TERMS_OF_SERVICE,
  STR_MEDIATION_ATT_DESCR_EN,
  STR_MEDIATION_ATT_DESCR_DE,
  STR_MEDIATION_ATT_DESCR_ES,
  STR_MEDIATION_ATT_DESCR_FR,
  STR_MEDIATION_ATT_DESCR_JA,
  STR_MEDIATION_ATT_DESCR_KO,
  STR_MEDIATION_ATT_DESCR_CH_SIMP,
  STR_MEDIATION_ATT_DESCR_CH_TRAD,
  INT_INTERSTITIAL_SHOW_GAP,
  INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED,
  STR_ATTRIBUTION_APP_TOKEN,
  ARRAY_INT_AD_REQUEST_GAPS,
  STR_ATTRIBUTION_INTERSTITIAL_EVENT_ID,
  STR_ATTRIBUTION_INTERSTITIAL_OPP_EVENT_ID,
  STR_ATTRIBUTION_BANNER_EVENT_ID,
  STR_ATTRIBUTION_REWARDED_EVENT_ID,
  STR_ATTRIBUTION_REWARDED_OPP_EVENT_ID,
  STR_ATTRIBUTION_UCS_ID,
  STR_ATTRIBUTION_REMOTE_CONFIG_ID,
  STR_ATTRIBUTION_SOCIAL_ILRD_EVENT_ID,
  STR_APPLE_APP_ID,
  STR_SOCIAL_APP_ID,
  STR_SOCIAL_APP_NAME,
  STR_SOCIAL_CLIENT_TOKEN,
  STR_GAMESTATS_GAME_KEY_ANDROID,
  STR_GAMESTATS_SECRET_KEY_ANDROID,
  STR_GAMESTATS_GAME_KEY_IOS,
  STR_GAMESTATS_SECRET_KEY_IOS,
  STR_AD_NETWORK_APP_ID_ANDROID,
  STR_AD_NETWORK_APP_ID_IOS,
  BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED,
  BOOL_SHOW_BANNER_AUTOMATICALLY,
  COLOR_BANNER_BACKGROUND_COLOR,
  STR_BANNER_CUSTOM_POSITION,
  STR_APP_NAME_EN,
  STR_APP_NAME_CH,
  STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS,
  STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS,
};

/// The kit's settings. The services' keys, tokens and ids come from `config/service_keys.json` and must never be
/// logged; the rest is built in. A key may be absent, and a present key may hold null. Main thread only.
class SDKConfig {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  /// Throws `std::out_of_range` for an absent key.
  template <class T = Value>
  static T GetConfig(SDKConfigKeys key) {
    return Unbox<T>(Require(key));
  }

  /// Null for an absent key.
  static Value GetConfigSafe(SDKConfigKeys key);
  /// The default for an absent key and for null.
  template <class T>
  static T GetConfigSafe(SDKConfigKeys key, T defaultValue) {
    const Value value = GetConfigSafe(key);
    return value.IsNull() ? defaultValue : Unbox<T>(value);
  }

  /// Reads "a=1&b=2"; the default when there is no text. Throws `FormatError` for a piece without "=".
  static Pairs GetSpecialFormattedConfigSafe(SDKConfigKeys key, Pairs defaultValue = {});

  static void SetConfig(SDKConfigKeys key, Value value);

  static std::string ShippedPrivacyPolicyUrl();

 private:
  static const Value& Require(SDKConfigKeys key);
};

}  // namespace zestivo::sdk
