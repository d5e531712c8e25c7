#include "sdk/core/quorvel_sdk.h"

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "sdk/core/country_code.h"
#include "sdk/core/function_binder.h"
#include "sdk/core/sdk_query.h"
#include "sdk/core/utilities/string_utilities.h"

namespace zestivo::sdk {
namespace {

using namespace SDKQuery::Mediation;
using namespace SDKQuery::RemoteConfig;

void RequestInterstitial(std::string_view key, const OptionalText& source) {
  if (!FunctionBinder::SafeRun(key, source.value_or("NOT-SET")))
    EventBus::SendSDKEvent(events::kInterstitialHidden, "");
}

std::string LogLine(std::string_view message) { return fmt::format("[QuorvelSDK] -> {}", message); }

std::string LogLine(std::string_view label, std::string_view message) {
  return fmt::format("[QuorvelSDK] - [{}] -> {}", label, message);
}

/// Runs an action at the next consent and leaves the bus.
struct ConsentWaiter {
  struct State {
    Callback action;
    Callback subscription;
  };

  void operator()() const {
    state->action();
    EventBus::RemoveListener(events::kConsentAccepted, std::exchange(state->subscription, {}));
  }

  std::shared_ptr<State> state;
};

}  // namespace

void QuorvelSDK::ShowInterstitialAd(const OptionalText& source) { RequestInterstitial(SHOW_INTERSTITIAL_AD, source); }

void QuorvelSDK::ShowInterstitialAdGapless(const OptionalText& source) {
  RequestInterstitial(SHOW_GAPLESS_INTERSTITIAL_AD, source);
}

void QuorvelSDK::ShowRewardedAd(std::string_view placement) {
  if (!IsRewardedAdReady()) {
    FunctionBinder::SafeRun(REFUSE_REWARDED_AD, placement);
  } else if (!FunctionBinder::SafeRun(SHOW_REWARDED_AD, placement)) {
    SendSDKEvent(events::kRewardedResulted, Value::Record(RewardedResult{std::string(placement), false}));
  }
}

bool QuorvelSDK::IsInterstitialAdReady() { return FunctionBinder::Get<bool>(IS_INTERSTITIAL_AD_READY); }
bool QuorvelSDK::IsInterstitialInGap() { return FunctionBinder::Get<bool>(IS_INTERSTITIAL_AD_IN_GAP); }
bool QuorvelSDK::IsRewardedAdReady() { return FunctionBinder::Get<bool>(IS_REWARDED_AD_READY); }
void QuorvelSDK::ShowBanner() { FunctionBinder::SafeRun(SHOW_BANNER_FIELD); }
void QuorvelSDK::HideBanner() { FunctionBinder::SafeRun(HIDE_BANNER_FIELD); }
void QuorvelSDK::EnableBanner() { FunctionBinder::Run(ENABLE_BANNER_ADS); }
void QuorvelSDK::DisableBanner() { FunctionBinder::Run(DISABLE_BANNER_ADS); }
void QuorvelSDK::EnableInterstitial() { FunctionBinder::Run(ENABLE_INTERSTITIAL_ADS); }
void QuorvelSDK::DisableInterstitial() { FunctionBinder::Run(DISABLE_INTERSTITIAL_ADS); }
bool QuorvelSDK::AreBannerAdsDisabled() { return FunctionBinder::Get<bool>(ARE_BANNER_ADS_DISABLED); }
bool QuorvelSDK::AreInterstitialAdsDisabled() { return FunctionBinder::Get<bool>(ARE_INTERSTITIAL_ADS_DISABLED); }
float QuorvelSDK::GetBannerHeight(bool scaled) { return FunctionBinder::Get<float>(GET_BANNER_HEIGHT, scaled); }
int QuorvelSDK::GetInterstitialGapDuration() { return FunctionBinder::Get<int>(GET_INTERSTITIAL_GAP_DURATION); }
void QuorvelSDK::SetInterstitialGapDuration(int seconds) {
  FunctionBinder::Run(SET_INTERSTITIAL_GAP_DURATION, seconds);
}

int QuorvelSDK::GetInterstitialGapDurationAfterRewarded() {
  return FunctionBinder::Get<int>(GET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION);
}

void QuorvelSDK::SetInterstitialGapDurationAfterRewarded(int seconds) {
  FunctionBinder::Run(SET_INTERSTITIAL_AFTER_REWARDED_GAP_DURATION, seconds);
}

void QuorvelSDK::SendAnalyticEvent(std::string_view name, std::optional<Table> parameters,
                                   std::optional<Table> options) {
  SendSDKEvent(events::kAnalyticEvent,
               Value::Record(AnalyticEvent{std::string(name), std::move(parameters), std::move(options)}));
}

void QuorvelSDK::SendAppTrackingEvent(std::string_view token, std::optional<Table> parameters,
                                      std::optional<Table> options) {
  SendSDKEvent(events::kAppTrackerCustomEvent,
               Value::Record(AnalyticEvent{std::string(token), std::move(parameters), std::move(options)}));
}

void QuorvelSDK::UpdateUserProperty(std::string_view name, const Value& value) {
  FunctionBinder::Run(SDKQuery::Analytics::UPDATE_USER_PROPERTY, name, value);
}

std::string QuorvelSDK::RC_GetTestGroup() { return FunctionBinder::Get<std::string>(GET_TEST_GROUP); }

std::string QuorvelSDK::RC_GetString(std::string_view key, std::string_view defaultValue) {
  return FunctionBinder::Get<std::string>(GET_STRING, key, defaultValue);
}

int QuorvelSDK::RC_GetInt(std::string_view key, int defaultValue) {
  return FunctionBinder::Get<int>(GET_INT, key, defaultValue);
}

int64_t QuorvelSDK::RC_GetLong(std::string_view key, int64_t defaultValue) {
  return FunctionBinder::Get<int64_t>(GET_LONG, key, defaultValue);
}

float QuorvelSDK::RC_GetFloat(std::string_view key, float defaultValue) {
  return FunctionBinder::Get<float>(GET_FLOAT, key, defaultValue);
}

double QuorvelSDK::RC_GetDouble(std::string_view key, double defaultValue) {
  return FunctionBinder::Get<double>(GET_DOUBLE, key, defaultValue);
}

bool QuorvelSDK::RC_GetBool(std::string_view key, bool defaultValue) {
  return FunctionBinder::Get<bool>(GET_BOOL, key, defaultValue);
}

void QuorvelSDK::GetRemoteDocument(bool forceServerFetching, DocumentCallback callback, std::vector<std::string> path) {
  FunctionBinder::Run(SDKQuery::RemoteDocument::GET_DOCUMENT, List(path.begin(), path.end()),
                      Value::Record(std::move(callback)), forceServerFetching);
}

std::string QuorvelSDK::GetCountry() { return FunctionBinder::Get<std::string>(SDKQuery::IPLocation::GET_IP_LOCATION); }

void QuorvelSDK::GetCountry(TextCallback callback) {
  // A country that an earlier run stored is known at once, and no lookup will be announced.
  if (FunctionBinder::ContainsKey(SDKQuery::IPLocation::GET_IP_LOCATION) && IsCountryCode(GetCountry())) {
    if (callback) callback(GetCountry());
    return;
  }
  DoIfOrWhenOccured(events::kCountryObtained, [callback] {
    if (callback) callback(GetCountry());
  });
}

ICoroutineRunner& QuorvelSDK::CoroutineRunner() {
  auto* runner = FunctionBinder::Get<ICoroutineRunner*>(SDKQuery::Coroutines::GET_COROUTINE_RUNNER);
  if (!runner) throw NullError("The task runner is gone");
  return *runner;
}

void QuorvelSDK::DoConsentRequiringAction(Callback action) {
  const auto state = std::make_shared<ConsentWaiter::State>(ConsentWaiter::State{std::move(action)});
  const Callback waiter = ConsentWaiter{state};
  state->subscription = waiter;
  DoIfOrWhenOccured(events::kConsentAccepted, waiter);
}

void QuorvelSDK::DoConsentRequiringAction(Delegate<bool> action) {
  DoConsentRequiringAction([action] { action(true); });
}

std::vector<std::string> QuorvelSDK::CsvToStringArray(const OptionalText& line) {
  if (!line) throw NullError("There is no line to split");
  return StringUtilities::Split(StringUtilities::Trim(*line, "\""), "\",\"");
}

void QuorvelSDK::Log(std::string_view message) { zestivo::Log::Info(LogLine(message)); }
void QuorvelSDK::Log(std::string_view label, std::string_view message) { zestivo::Log::Info(LogLine(label, message)); }
void QuorvelSDK::LogError(std::string_view message) { zestivo::Log::Error(LogLine(message)); }

void QuorvelSDK::LogError(std::string_view label, std::string_view message) {
  zestivo::Log::Error(LogLine(label, message));
}

void QuorvelSDK::LogObjectAsJson(std::string_view label, const Value& object) {
  Log(fmt::format("{} :\n {}", label, ToJson(object)));
}

}  // namespace zestivo::sdk
