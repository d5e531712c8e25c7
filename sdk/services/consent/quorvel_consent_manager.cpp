#include "sdk/services/consent/quorvel_consent_manager.h"

#include "engine/platform/open_url.h"
#include "engine/ui/dialog.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/services/data_keys.h"
#include "sdk/services/service_events.h"

namespace zestivo::sdk {
namespace {

constexpr const char* privacyPolicyTitleStr = "Privacy Policy";
constexpr const char* privacyPolicyMessageStr =
    "Please press \"CONTINUE\" to agree our Privacy Policy and start using the app.";
constexpr const char* privacyPolicyLeftButtonStr = "Privacy Policy";
constexpr const char* privacyPolicyRightButtonStr = "Continue";

void Announce(events::Name event) {
  QuorvelSDK::SendAnalyticEvent(event);
  QuorvelSDK::SendSDKEvent(event);
}

/// Where the player can find the page without a browser: a shipped page is a file of the game's.
std::string PlaceOf(const std::string& url) {
  constexpr std::string_view kFile = "file://";
  if (!url.starts_with(kFile)) return url;
  std::string path;
  for (size_t i = kFile.size(); i < url.size(); ++i) {
    if (url[i] == '%' && i + 2 < url.size()) {
      path += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      path += url[i];
    }
  }
  return path;
}

/// A player who pressed the button and saw nothing learns why, over the consent dialog that waits below.
void TellWhenNotShown(UrlOpening opening, const std::string& url) {
  ICoroutineRunner* runner = QuorvelCoroutineRunner::GetRunnerInstance();
  if (!runner) return;
  runner->DoAfterCondition([opening] { return opening.IsShown().has_value(); },
                           [opening, url] {
                             if (*opening.IsShown()) return;
                             Dialog::Show({.title = privacyPolicyTitleStr,
                                           .message = "No browser could open the page. It is here:\n" + PlaceOf(url),
                                           .buttons = {"OK"}});
                           });
}

}  // namespace

void QuorvelConsentManager::Initialize() { QuorvelSDK::AddListener(events::kStart, &RequestConsent); }

void QuorvelConsentManager::RequestConsent() {
  QuorvelSDK::RemoveListener(events::kStart, &RequestConsent);
  if (UserData::HasKey(keys::kConsent)) {
    QuorvelSDK::SendSDKEvent(events::kConsentAccepted);
  } else {
    QuorvelNativeConsentPopup().Show();
  }
}

QuorvelNativeConsentPopup::QuorvelNativeConsentPopup()
    : QuorvelNativePopup(privacyPolicyTitleStr, privacyPolicyMessageStr,
                         {privacyPolicyLeftButtonStr, &OpenPrivacyPolicyURL}, {privacyPolicyRightButtonStr, &Accept}) {}

void QuorvelNativeConsentPopup::OpenPrivacyPolicyURL() {
  Announce(events::kPrivacyPolicyOpened);
  const std::string url =
      SDKConfig::GetConfigSafe(SDKConfigKeys::STR_MEDIATION_URL_PRIVACY_POLICY, SDKConfig::ShippedPrivacyPolicyUrl());
  const UrlOpening opening = OpenUrl(url);
  QuorvelNativeConsentPopup().Show();
  TellWhenNotShown(opening, url);
}

void QuorvelNativeConsentPopup::Accept() {
  Announce(events::kConsentAccepted);
  UserData::Save(keys::kConsent, true);
}

}  // namespace zestivo::sdk
