#pragma once

#include "sdk/services/consent/quorvel_native_popup.h"

namespace zestivo::sdk {

/// Sends `events::kConsentAccepted`, which everything that collects data waits for: in the first frame when consent
/// is stored, otherwise when the player gives it.
class QuorvelConsentManager {
 public:
  /// Load hook.
  static void Initialize();

 private:
  static void RequestConsent();
};

class QuorvelNativeConsentPopup : public QuorvelNativePopup {
 public:
  QuorvelNativeConsentPopup();

 private:
  static void OpenPrivacyPolicyURL();
  static void Accept();
};

}  // namespace zestivo::sdk
