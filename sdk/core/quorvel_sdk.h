#pragma once

#include <fmt/core.h>

#include <vector>

#include "sdk/core/event_bus.h"
#include "sdk/core/event_names.h"
#include "sdk/core/payloads.h"
#include "sdk/core/value_reading.h"

namespace zestivo::sdk {

class ICoroutineRunner;

/// The one door to the kit: the event bus, and thin calls that the services answer through the bus or the registry.
/// A call throws when no service has bound its operation, unless its comment says otherwise. Main thread only.
class QuorvelSDK : public EventBus {
 public:
  using DocumentCallback = std::function<void(const Table&)>;

  /// Names the sender in a log line.
  struct Label {
    std::string_view text;
  };

  // Ads

  /// Before the ads service has started, these two send `events::kInterstitialHidden` at once.
  static void ShowInterstitialAd(const OptionalText& impressionSource = {});
  static void ShowInterstitialAdGapless(const OptionalText& impressionSource = {});
  static bool IsInterstitialAdReady();
  static bool IsInterstitialInGap();
  static bool IsRewardedAdReady();
  /// Answered by `events::kRewardedResulted`, inside the call when no ad can start. A request for the placement whose
  /// ad is showing gets no answer of its own.
  static void ShowRewardedAd(std::string_view placement);
  /// These two do nothing when unbound.
  static void ShowBanner();
  static void HideBanner();
  static void EnableBanner();
  static void DisableBanner();
  static void EnableInterstitial();
  static void DisableInterstitial();
  static bool AreBannerAdsDisabled();
  static bool AreInterstitialAdsDisabled();
  static void SetInterstitialGapDuration(int seconds);
  static void SetInterstitialGapDurationAfterRewarded(int seconds);
  static int GetInterstitialGapDuration();
  static int GetInterstitialGapDurationAfterRewarded();
  static float GetBannerHeight(bool scaled);

  // Analytics, tracking and rating

  static void SendAnalyticEvent(std::string_view name, std::optional<Table> parameters = {},
                                std::optional<Table> options = {});
  static void SendAppTrackingEvent(std::string_view token, std::optional<Table> parameters = {},
                                   std::optional<Table> options = {});
  static void UpdateUserProperty(std::string_view name, const Value& value);
  static void TrackLevelStart() { SendSDKEvent(events::kLevelBegan); }
  static void TrackLevelEnd() { SendSDKEvent(events::kLevelEnded); }
  static void TrackAppBecameAvailableToInteract() { SendSDKEvent(events::kAppReadyToInteract); }
  static void ShowRateUs() { SendSDKEvent(events::kRateRequested); }

  // Remote configuration, documents, country and the task runner

  static std::string RC_GetTestGroup();
  static std::string RC_GetString(std::string_view key, std::string_view defaultValue);
  static int RC_GetInt(std::string_view key, int defaultValue);
  static int64_t RC_GetLong(std::string_view key, int64_t defaultValue);
  static float RC_GetFloat(std::string_view key, float defaultValue);
  static double RC_GetDouble(std::string_view key, double defaultValue);
  static bool RC_GetBool(std::string_view key, bool defaultValue);
  static void GetRemoteDocument(bool forceServerFetching, DocumentCallback callback, std::vector<std::string> path);
  static std::string GetCountry();
  /// Calls back at once with a country that is known, and otherwise once the lookup has ended.
  static void GetCountry(TextCallback callback);
  static ICoroutineRunner& CoroutineRunner();

  // Consent and text

  /// Runs the action once: now if the player has consented, otherwise when they do.
  static void DoConsentRequiringAction(Callback action);
  static void DoConsentRequiringAction(Delegate<bool> action);
  /// Splits a line of quoted cells: `"a","b"`.
  static std::vector<std::string> CsvToStringArray(const OptionalText& line);

  // Logging

  static void Log(std::string_view message);
  static void Log(std::string_view label, std::string_view message);
  static void LogError(std::string_view message);
  static void LogError(std::string_view label, std::string_view message);
  static void LogObjectAsJson(std::string_view label, const Value& object);

  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogFormat(Label label, fmt::format_string<Args...> format, Args&&... args) {
    Log(label.text, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogErrorFormat(Label label, fmt::format_string<Args...> format, Args&&... args) {
    LogError(label.text, fmt::format(format, std::forward<Args>(args)...));
  }
};

}  // namespace zestivo::sdk
