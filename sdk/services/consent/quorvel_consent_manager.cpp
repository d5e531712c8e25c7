#include "sdk/services/consent/quorvel_consent_manager.h"

#include "engine/platform/open_url.h"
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
  OpenUrl(
      SDKConfig::GetConfigSafe(SDKConfigKeys::STR_MEDIATION_URL_PRIVACY_POLICY, SDKConfig::ShippedPrivacyPolicyUrl()));
  QuorvelNativeConsentPopup().Show();
}

void QuorvelNativeConsentPopup::Accept() {
  Announce(events::kConsentAccepted);
  UserData::Save(keys::kConsent, true);
}

}  // namespace zestivo::sdk
