#pragma once

#include <string_view>

/// The keys that several services use.
namespace zestivo::sdk::keys {

using Key = std::string_view;

// In `UserData`. Those that begin with "QV_" are user properties, which the analytics router stores.
inline constexpr Key kConsent = "USER_CONSENT";
inline constexpr Key kMediationUserId = "USER_APP_WISE_UID";
inline constexpr Key kSessionCount = "SDK_USER_SESSION_COUNT";
inline constexpr Key kConfigApplied = "QV_ConfigApplied";
inline constexpr Key kAttributionId = "QV_UID";
inline constexpr Key kLifetimeValue = "QV_estLTV_ALL";

// In `UserSessionData`.
inline constexpr Key kSessionEventCount = "USER_SESSION_EVENT_COUNT";

}  // namespace zestivo::sdk::keys
