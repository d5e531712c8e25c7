/*
 * Keeps the kit's settings in one process-wide map, built on first use from the built-in values
 * and then the keys found in the service key file. Reads and writes go through `All()`, so the
 * first call of either kind triggers the file read, and a value from `SetConfig` replaces the
 * loaded one for later readers. An absent key and a key holding null are different states:
 * `Require` throws for the first and returns the second, while the safe getters treat both alike.
 */
#include "sdk/core/sdk_config.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/color.h"
#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/open_url.h"
#include "engine/platform/paths.h"
#include "sdk/core/utilities/string_utilities.h"

namespace zestivo::sdk {
namespace {

using enum SDKConfigKeys;
using Configs = std::map<SDKConfigKeys, Value>;

// The names looked up in the key file; any other entry there is ignored. None of these keys has a
// built-in value, so one that the file lacks stays absent until `SetConfig` supplies it. A new
// file setting needs a row here as well as its enum member.
constexpr std::pair<SDKConfigKeys, std::string_view> kKeysInFile[] = {
    {STR_MEDIATION_APP_KEY_IOS, "STR_MEDIATION_APP_KEY_IOS"},
    {STR_MEDIATION_APP_KEY_ANDROID, "STR_MEDIATION_APP_KEY_ANDROID"},
    {STR_ATTRIBUTION_APP_TOKEN, "STR_ATTRIBUTION_APP_TOKEN"},
    {STR_ATTRIBUTION_INTERSTITIAL_EVENT_ID, "STR_ATTRIBUTION_INTERSTITIAL_EVENT_ID"},
    {STR_ATTRIBUTION_INTERSTITIAL_OPP_EVENT_ID, "STR_ATTRIBUTION_INTERSTITIAL_OPP_EVENT_ID"},
    {STR_ATTRIBUTION_BANNER_EVENT_ID, "STR_ATTRIBUTION_BANNER_EVENT_ID"},
    {STR_ATTRIBUTION_REWARDED_EVENT_ID, "STR_ATTRIBUTION_REWARDED_EVENT_ID"},
    {STR_ATTRIBUTION_REWARDED_OPP_EVENT_ID, "STR_ATTRIBUTION_REWARDED_OPP_EVENT_ID"},
    {STR_ATTRIBUTION_UCS_ID, "STR_ATTRIBUTION_UCS_ID"},
    {STR_ATTRIBUTION_REMOTE_CONFIG_ID, "STR_ATTRIBUTION_REMOTE_CONFIG_ID"},
    {STR_APPLE_APP_ID, "STR_APPLE_APP_ID"},
    {STR_SOCIAL_APP_ID, "STR_SOCIAL_APP_ID"},
    {STR_SOCIAL_CLIENT_TOKEN, "STR_SOCIAL_CLIENT_TOKEN"},
    {STR_GAMESTATS_GAME_KEY_ANDROID, "STR_GAMESTATS_GAME_KEY_ANDROID"},
    {STR_GAMESTATS_SECRET_KEY_ANDROID, "STR_GAMESTATS_SECRET_KEY_ANDROID"},
    {STR_GAMESTATS_GAME_KEY_IOS, "STR_GAMESTATS_GAME_KEY_IOS"},
    {STR_GAMESTATS_SECRET_KEY_IOS, "STR_GAMESTATS_SECRET_KEY_IOS"},
    {STR_AD_NETWORK_APP_ID_ANDROID, "STR_AD_NETWORK_APP_ID_ANDROID"},
    {STR_AD_NETWORK_APP_ID_IOS, "STR_AD_NETWORK_APP_ID_IOS"},
};

// An entry of `nullptr` makes the key present without a value: `GetConfig` finds it instead of
// throwing `std::out_of_range` for an absent key, and the getter with a default returns that
// default.
Configs BuiltIn() {
  return {
      {STR_MEDIATION_URL_PRIVACY_POLICY, SDKConfig::ShippedPrivacyPolicyUrl()},
      {STR_MEDIATION_URL_TERMS_OF_SERVICE, ""},
      {STR_MEDIATION_ATT_DESCR_EN, "Please allow for personalized advertisement and game experience"},
      {STR_MEDIATION_ATT_DESCR_DE, "Bitte erlauben Sie personalisierte Werbung und ein personalisiertes Spielerlebnis"},
      {STR_MEDIATION_ATT_DESCR_ES, "Permita publicidad personalizada y experiencia de juego"},
      {STR_MEDIATION_ATT_DESCR_FR, "Veuillez permettre une publicité personnalisée et une expérience de jeu"},
      {STR_MEDIATION_ATT_DESCR_JA, "パーソナライズされた広告とゲーム体験を考慮してください"},
      {STR_MEDIATION_ATT_DESCR_KO, "개인화된 광고 및 게임 경험을 허용해주세요."},
      {STR_MEDIATION_ATT_DESCR_CH_SIMP, "请允许个性化广告和游戏体验"},
      {STR_MEDIATION_ATT_DESCR_CH_TRAD, "請允許個性化廣告和遊戲體驗"},
      {INT_INTERSTITIAL_SHOW_GAP, 30},
      {INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, 30},
      {ARRAY_INT_AD_REQUEST_GAPS, List{1, 2, 4, 8, 16, 32, 64}},
      {STR_ATTRIBUTION_SOCIAL_ILRD_EVENT_ID, nullptr},
      {STR_SOCIAL_APP_NAME, "Zestivo3D"},
      {BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, nullptr},
      {BOOL_SHOW_BANNER_AUTOMATICALLY, nullptr},
      {COLOR_BANNER_BACKGROUND_COLOR, Value::Record(Color{1, 1, 1, 1})},
      {STR_BANNER_CUSTOM_POSITION, nullptr},
      {STR_APP_NAME_EN, "Zestivo"},
      {STR_APP_NAME_CH, "Zestivo"},
      {STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, ""},
  };
}

// A `std::exception` while reading, parsing or converting is logged and gives an empty table, so a
// bad key file costs the keys but does not stop the built-in settings from loading.
Table ReadServiceKeys() {
  const auto file = Paths::Config("service_keys.json");
  try {
    return ParseJson(ReadFile(file).value_or("")).As<Table>();
  } catch (const std::exception&) {
    // Not the parser's message, which may quote a secret.
    Log::Error(fmt::format("The services' keys cannot be read from {}", file.string()));
    return {};
  }
}

Configs Load() {
  Configs configs = BuiltIn();
  const Table file = ReadServiceKeys();
  for (const auto& [key, name] : kKeysInFile) {
    // A name missing from the file must not create an entry, or the key would count as present and
    // `Require` would no longer throw for it.
    if (const Value* value = file.Find(name)) configs[key] = *value;
  }
  return configs;
}

Configs& All() {
  // Initialised once, on the first call, so later edits to the file have no effect in this
  // process. Nothing that `Load` calls may come back through `All()`, because re-entering a
  // static's initialisation is undefined behaviour. `ShippedPrivacyPolicyUrl` can serve `BuiltIn`
  // because it works from the path alone.
  static Configs configs = Load();
  return configs;
}

}  // namespace

const Value& SDKConfig::Require(SDKConfigKeys key) {
  // Tested before the lookup because `operator[]` on a map inserts a missing key. The returned
  // reference survives later insertions, as map nodes do not move, but a `SetConfig` on the same
  // key changes what it refers to.
  if (!All().contains(key)) throw std::out_of_range(fmt::format("The kit has no setting {}", static_cast<int>(key)));
  return All()[key];
}

Value SDKConfig::GetConfigSafe(SDKConfigKeys key) { return All().contains(key) ? Require(key) : Value(); }

// For "a=1&b=2" the split on "&" gives "a=1" and "b=2", and the result is (a, 1), (b, 2). Pairs
// keep the order of the text, and repeated names are kept too. The trimmed copy serves only the
// test for blank text.
SDKConfig::Pairs SDKConfig::GetSpecialFormattedConfigSafe(SDKConfigKeys key, Pairs defaultValue) {
  const auto text = GetConfigSafe<std::string>(key, "");
  if (StringUtilities::Trim(text).empty()) return defaultValue;
  Pairs pairs;
  for (const std::string& piece : StringUtilities::Split(text, "&")) {
    const auto parts = StringUtilities::Split(piece, "=");
    // Guards the access to `parts[1]`. In "a=1&b" the second piece has one part, so the call
    // throws and the pair already read is lost. The message gives the key's number and not the
    // setting's text.
    if (parts.size() < 2) throw FormatError(fmt::format("Setting {} has a piece without '='", static_cast<int>(key)));
    pairs.emplace_back(parts[0], parts[1]);
  }
  return pairs;
}

// Adds the key or replaces its value in memory; the file is not written. The value is stored as
// given, so the caller must pass the type that the key's prefix names.
void SDKConfig::SetConfig(SDKConfigKeys key, Value value) { All()[key] = std::move(value); }

std::string SDKConfig::ShippedPrivacyPolicyUrl() { return FileUrl(Paths::Asset("pages/privacy_policy.html")); }

}  // namespace zestivo::sdk
