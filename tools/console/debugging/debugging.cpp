/*
 * Supplies the actions behind a set of debugging commands: render scale, SDK configuration pages,
 * the mediation test suite, ad switches, overlays and version texts. Ad switches and user data
 * stay with the SDK, while the overlay toggles, a log level and the mediation session flag are
 * held here. Overlays are reached through the functions in OverlayDrawers, and a command whose
 * function is not set shows nothing. The test suite spans two runs of the app:
 * HandleMediationDebug has to load the saved flag before ShowMediationDebugger can tell which of
 * them it is in.
 */
#include "tools/console/debugging/debugging.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/screen.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/dialog.h"
#include "sdk/backends/backends.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/native_utilities.h"
#include "sdk/core/utilities/project_git_status.h"
#include "sdk/services/data_keys.h"
#include "tools/console/popups/in_game_popups.h"

namespace zestivo::console {
namespace {

using sdk::SDKConfigKeys;
using enum SDKConfigKeys;

// Key of the saved flag that carries the request for the test suite from one run of the app to the
// next.
constexpr std::string_view kTestSuitePending = "USER_MED_TEST_SUITE_STATUS";
// The 42 keys above four to a page make ten full pages and a last one with two keys.
constexpr size_t kKeysPerPage = 4;

/// Every key, in the order of their values.
constexpr std::pair<SDKConfigKeys, std::string_view> kConfigKeys[] = {
    {STR_MEDIATION_APP_KEY_IOS, "STR_MEDIATION_APP_KEY_IOS"},
    {STR_MEDIATION_APP_KEY_ANDROID, "STR_MEDIATION_APP_KEY_ANDROID"},
    {STR_MEDIATION_URL_PRIVACY_POLICY, "STR_MEDIATION_URL_PRIVACY_POLICY"},
    {STR_MEDIATION_URL_TERMS_OF_SERVICE, "STR_MEDIATION_URL_TERMS_OF_SERVICE"},
    {STR_MEDIATION_ATT_DESCR_EN, "STR_MEDIATION_ATT_DESCR_EN"},
    {STR_MEDIATION_ATT_DESCR_DE, "STR_MEDIATION_ATT_DESCR_DE"},
    {STR_MEDIATION_ATT_DESCR_ES, "STR_MEDIATION_ATT_DESCR_ES"},
    {STR_MEDIATION_ATT_DESCR_FR, "STR_MEDIATION_ATT_DESCR_FR"},
    {STR_MEDIATION_ATT_DESCR_JA, "STR_MEDIATION_ATT_DESCR_JA"},
    {STR_MEDIATION_ATT_DESCR_KO, "STR_MEDIATION_ATT_DESCR_KO"},
    {STR_MEDIATION_ATT_DESCR_CH_SIMP, "STR_MEDIATION_ATT_DESCR_CH_SIMP"},
    {STR_MEDIATION_ATT_DESCR_CH_TRAD, "STR_MEDIATION_ATT_DESCR_CH_TRAD"},
    {INT_INTERSTITIAL_SHOW_GAP, "INT_INTERSTITIAL_SHOW_GAP"},
    {INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, "INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED"},
    {STR_ATTRIBUTION_APP_TOKEN, "STR_ATTRIBUTION_APP_TOKEN"},
    {ARRAY_INT_AD_REQUEST_GAPS, "ARRAY_INT_AD_REQUEST_GAPS"},
    {STR_ATTRIBUTION_INTERSTITIAL_EVENT_ID, "STR_ATTRIBUTION_INTERSTITIAL_EVENT_ID"},
    {STR_ATTRIBUTION_INTERSTITIAL_OPP_EVENT_ID, "STR_ATTRIBUTION_INTERSTITIAL_OPP_EVENT_ID"},
    {STR_ATTRIBUTION_BANNER_EVENT_ID, "STR_ATTRIBUTION_BANNER_EVENT_ID"},
    {STR_ATTRIBUTION_REWARDED_EVENT_ID, "STR_ATTRIBUTION_REWARDED_EVENT_ID"},
    {STR_ATTRIBUTION_REWARDED_OPP_EVENT_ID, "STR_ATTRIBUTION_REWARDED_OPP_EVENT_ID"},
    {STR_ATTRIBUTION_UCS_ID, "STR_ATTRIBUTION_UCS_ID"},
    {STR_ATTRIBUTION_REMOTE_CONFIG_ID, "STR_ATTRIBUTION_REMOTE_CONFIG_ID"},
    {STR_ATTRIBUTION_SOCIAL_ILRD_EVENT_ID, "STR_ATTRIBUTION_SOCIAL_ILRD_EVENT_ID"},
    {STR_APPLE_APP_ID, "STR_APPLE_APP_ID"},
    {STR_SOCIAL_APP_ID, "STR_SOCIAL_APP_ID"},
    {STR_SOCIAL_APP_NAME, "STR_SOCIAL_APP_NAME"},
    {STR_SOCIAL_CLIENT_TOKEN, "STR_SOCIAL_CLIENT_TOKEN"},
    {STR_GAMESTATS_GAME_KEY_ANDROID, "STR_GAMESTATS_GAME_KEY_ANDROID"},
    {STR_GAMESTATS_SECRET_KEY_ANDROID, "STR_GAMESTATS_SECRET_KEY_ANDROID"},
    {STR_GAMESTATS_GAME_KEY_IOS, "STR_GAMESTATS_GAME_KEY_IOS"},
    {STR_GAMESTATS_SECRET_KEY_IOS, "STR_GAMESTATS_SECRET_KEY_IOS"},
    {STR_AD_NETWORK_APP_ID_ANDROID, "STR_AD_NETWORK_APP_ID_ANDROID"},
    {STR_AD_NETWORK_APP_ID_IOS, "STR_AD_NETWORK_APP_ID_IOS"},
    {BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, "BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED"},
    {BOOL_SHOW_BANNER_AUTOMATICALLY, "BOOL_SHOW_BANNER_AUTOMATICALLY"},
    {COLOR_BANNER_BACKGROUND_COLOR, "COLOR_BANNER_BACKGROUND_COLOR"},
    {STR_BANNER_CUSTOM_POSITION, "STR_BANNER_CUSTOM_POSITION"},
    {STR_APP_NAME_EN, "STR_APP_NAME_EN"},
    {STR_APP_NAME_CH, "STR_APP_NAME_CH"},
    {STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, "STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS"},
    {STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, "STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS"},
};

// Keys whose values ConfigPages masks. A key missing here is shown with its value, so a new secret
// has to be added to this list as well as to `kConfigKeys`.
constexpr SDKConfigKeys kCredentials[] = {
    STR_MEDIATION_APP_KEY_IOS,
    STR_MEDIATION_APP_KEY_ANDROID,
    STR_ATTRIBUTION_APP_TOKEN,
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
    STR_SOCIAL_CLIENT_TOKEN,
    STR_GAMESTATS_GAME_KEY_ANDROID,
    STR_GAMESTATS_SECRET_KEY_ANDROID,
    STR_GAMESTATS_GAME_KEY_IOS,
    STR_GAMESTATS_SECRET_KEY_IOS,
    STR_AD_NETWORK_APP_ID_ANDROID,
    STR_AD_NETWORK_APP_ID_IOS,
};

// Works on the current scale, so repeated steps multiply: one step up and one down give 1.25 *
// 0.75 = 0.9375 of the starting scale, not 1.
void ScaleResolution(float factor) { Screen::SetRenderScale(Screen::RenderScale() * factor); }

}  // namespace

Debugging::Overlays& Debugging::OverlayDrawers() {
  // Created on first use, so the functions can be filled in from any start-up code without
  // depending on the order in which static objects are made.
  static Overlays overlays;
  return overlays;
}

// Copies the saved flag into the session. The copy keeps the answer fixed for this run, although
// ShowMediationDebugger changes the saved one later.
void Debugging::HandleMediationDebug() { _mediationDebugSession = sdk::UserData::Load(kTestSuitePending, false); }

void Debugging::IncrResolution() { ScaleResolution(1.25f); }
void Debugging::DecrResolution() { ScaleResolution(0.75f); }

std::string Debugging::Resolution() {
  // Pixels actually rendered per layout unit. With 3 pixels per unit and a scale of 0.5 this is
  // 1.5, so a width of 390 units is reported as 585; fractions are cut off.
  const float pixels = Screen::PixelsPerUnit() * Screen::RenderScale();
  return fmt::format("{} x {}", static_cast<int>(Screen::Width() * pixels),
                     static_cast<int>(Screen::Height() * pixels));
}

// Builds the text of all pages from the current configuration, each key on one line and its value
// on the next. A key without a value keeps its heading, so the number of pages depends only on
// `kConfigKeys`.
std::vector<std::string> Debugging::ConfigPages() {
  std::vector<std::string> pages;
  std::string page;
  for (size_t i = 0; i < std::size(kConfigKeys); ++i) {
    const auto& [key, name] = kConfigKeys[i];
    page += fmt::format("{} :\n", name);
    // A masked key is not looked up at all, so the stars appear whether or not it has a value.
    if (std::ranges::find(kCredentials, key) != std::end(kCredentials)) {
      page += "********";
    } else if (const Value value = sdk::SDKConfig::GetConfigSafe(key); !value.IsNull()) {
      page += value.ToText();
    }
    // Counts from one: the page closes after the keys at index 3, 7, 11 and so on. `exchange`
    // hands over the finished text and leaves `page` empty for the next key.
    if ((i + 1) % kKeysPerPage == 0) {
      pages.push_back(std::exchange(page, {}));
    } else {
      page += "\n";
    }
  }
  // Keeps the last, partly filled page. When the number of keys is a multiple of four there is
  // nothing left and no blank page is added.
  if (!page.empty()) pages.push_back(page);
  return pages;
}

void Debugging::ShowConfigValues() { ShowConfigPage(0); }

// `page` counts from zero and must be below the number of pages, since it indexes them unchecked.
// The buttons keep to that range by being offered only where a neighbour exists: page 0 has no
// "Prev" and page 10, titled [11/11], has no "Next". Each press comes back here and builds the
// pages anew, so the values shown are current.
void Debugging::ShowConfigPage(size_t page) {
  const std::vector<std::string> pages = ConfigPages();
  std::vector<InGamePopup::ButtonInfo> buttons;
  if (page + 1 < pages.size())
    buttons.emplace_back(
        "Next", [page] { ShowConfigPage(page + 1); }, nullptr, true);
  if (page > 0)
    buttons.emplace_back(
        "Prev", [page] { ShowConfigPage(page - 1); }, nullptr, true);
  // Values can be long, so the text wraps and shrinks to stay within the popup.
  const auto fitted = [](Label& text) {
    text.Style.shrinkToFit = true;
    text.Style.wrap = true;
  };
  InGamePopups::ShowPopup({fmt::format("SDK Configuration[{}/{}]", page + 1, pages.size())}, {pages[page], fitted},
                          {"Close", nullptr}, buttons);
}

// Returns the id as well as copying it, so the caller can show what is now on the clipboard.
// Whatever the clipboard held before is replaced, even if no id has been saved.
std::string Debugging::CopyUserId() {
  const std::string id = sdk::UserData::Load(sdk::keys::kMediationUserId, std::string());
  Clipboard::SetText(id);
  return id;
}

void Debugging::ValidateMediation() {
  sdk::QuorvelSDK::Log("Debugging", "The local ads service is integrated by construction: nothing to validate");
}

// The first call only saves the request and asks for a restart. In the next run
// HandleMediationDebug finds the flag, and a call then takes the first branch, which clears it so
// that the run after that is an ordinary one.
void Debugging::ShowMediationDebugger() {
  if (_mediationDebugSession) {
    sdk::QuorvelSDK::DoIfOrWhenOccured(sdk::events::kMediationInitialized, [] {
      sdk::QuorvelSDK::Log("Debugging", "The mediation test suite runs in this session");
      // Cleared only once mediation has initialized. If that does not happen in this run, the
      // request stays saved and the next run is a debugging session again.
      sdk::UserData::Save(kTestSuitePending, false);
      sdk::UserData::ForceSyncSaveData();
    });
    return;
  }
  sdk::UserData::Save(kTestSuitePending, true);
  // Written out at once, because the user is about to close the app and the flag must survive
  // that.
  sdk::UserData::ForceSyncSaveData();
  Dialog::Show({.title = "Mediation Test Suite", .message = "Please Re-Open The App", .buttons = {"OK"}});
}

// The SDK answers whether banners are disabled, hence the negation. No copy is kept here, so a
// change made elsewhere in the SDK shows up at the next read.
bool Debugging::AreBannerAdsEnabled() { return !sdk::QuorvelSDK::AreBannerAdsDisabled(); }
void Debugging::SetBannerAdsEnabled(bool enabled) {
  enabled ? sdk::QuorvelSDK::EnableBanner() : sdk::QuorvelSDK::DisableBanner();
}
bool Debugging::AreInterstitialAdsEnabled() { return !sdk::QuorvelSDK::AreInterstitialAdsDisabled(); }
void Debugging::SetInterstitialAdsEnabled(bool enabled) {
  enabled ? sdk::QuorvelSDK::EnableInterstitial() : sdk::QuorvelSDK::DisableInterstitial();
}

void Debugging::ShowAnalyticEvents() {
  if (OverlayDrawers().showAnalyticEvents) OverlayDrawers().showAnalyticEvents();
}

void Debugging::SetEventAnalyticsLogLevel(LogLevel logLevel) { _eventAnalyticsLogLevel = logLevel; }

void Debugging::FakeCrash() { throw std::runtime_error("[IGNORE] CRASH REPORT FAKE EXCEPTION"); }

// The toggle flips even while no overlay function is set, so a function set later receives the
// state reached by then, not a fresh start. ToggleFPSCounter works the same way.
void Debugging::TimeScale() {
  _timeScaleToggle = !_timeScaleToggle;
  if (OverlayDrawers().showTimeScale) OverlayDrawers().showTimeScale(_timeScaleToggle);
}

void Debugging::ToggleFPSCounter() {
  _fpsToggle = !_fpsToggle;
  if (OverlayDrawers().showFpsCounter) OverlayDrawers().showFpsCounter(_fpsToggle);
}

void Debugging::DeleteUserData() { sdk::UserData::DeleteUserData(); }

// Puts each name and its revision on lines of their own, both followed by a colon: "game" with
// "ab12" gives "game:\nab12:". The trailing line break is trimmed, and an empty table gives an
// empty text. The cast to unsigned char matters, as `isspace` is undefined for negative values.
std::string Debugging::GitHeadsText(const Table& revisions) {
  std::string text;
  for (const auto& [key, value] : revisions) text += fmt::format("{}:\n{}:\n", key, value.ToText());
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

void Debugging::ShowGitHeads() {
  sdk::Backends::Get().alerts->Show(
      {.title = "Git Revisions", .message = GitHeadsText(sdk::ProjectGitStatus::GitRevisions()), .firstButton = "OK"},
      [](int) {});
}

// Version 1.4.2 with build number 87 reads "1.4.2(87)".
std::string Debugging::AppVersion() {
  return fmt::format("{}({})", sdk::NativeUtilities::AppVersion(), sdk::NativeUtilities::BuildNumber());
}

}  // namespace zestivo::console
