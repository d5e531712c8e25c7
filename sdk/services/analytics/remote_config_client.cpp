#include "sdk/services/analytics/remote_config_client.h"

#include "engine/core/log.h"
#include "sdk/backends/backends.h"
#include "sdk/core/conversion.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/timer.h"
#include "sdk/services/analytics/remote_getters.h"
#include "sdk/services/service_events.h"

namespace zestivo::sdk {
namespace {

using namespace SDKQuery::RemoteConfig;

struct State {
  Timer fetchTimeOutTimer;
  // True from the start of the fetch until its callback. An activation that completes while this
  // is true was started by the timer.
  bool isFetching = false;
  Table activeConfig;
};

State& TheState() {
  static State state;
  return state;
}

RemoteConfigService& Service() { return *Backends::Get().remoteConfig; }

void BindTestGroup(const char* complaint) {
  FunctionBinder::Bind(GET_TEST_GROUP, [complaint] {
    Log::Error(complaint);
    return "NOT_AVAILABLE_IN_EVENT_ANALYTICS";
  });
}

}  // namespace

template <class T>
Value RemoteConfigClient::GetValue(const Value& key, const Value& defaultValue) {
  const Value* value = TheState().activeConfig.Find(key.As<std::string>());
  try {
    return value ? ConvertTo<T>(*value) : defaultValue;
  } catch (const std::exception& failure) {
    QuorvelSDK::LogErrorFormat("The remote value of \"{}\" cannot be used: {}", key.ToText(), failure.what());
    return defaultValue;
  }
}

void RemoteConfigClient::BindRemoteConfigEarly() {
  for (const std::string_view getter : {GET_STRING, GET_DOUBLE, GET_LONG, GET_BOOL, GET_INT, GET_FLOAT}) {
    FunctionBinder::Bind(getter, [getter](const Value& key, const Value& defaultValue) {
      Log::Error(fmt::format("Called Before RC Callback : {0}:{1}", getter, key.ToText()));
      return defaultValue;
    });
  }
  BindTestGroup("NOT_AVAILABLE_IN_EVENT_ANALYTICS : RC_GetTestGroup");
}

void RemoteConfigClient::InitializeRemoteConfig() {
  QuorvelSDK::SendSDKEvent(events::kEvaRemoteConfigStarted);
  // Raised before the fetch, in case the callback runs within the call: raised afterwards, the
  // flag would stay on and the result would pass for a timeout.
  TheState().isFetching = true;
  Service().Fetch(&OnFetchComplete);
  QuorvelSDK::DoIfOrWhenOccured(events::kAwake, &StartTimer);
}

void RemoteConfigClient::StartTimer() {
  // A fetch that ended before the awake event needs no timer, which would activate a second time.
  if (TheState().isFetching)
    TheState().fetchTimeOutTimer.SetDuration(kFetchTimeOutSeconds).SetOnComplete(&Activate).Start();
}

void RemoteConfigClient::OnFetchComplete() {
  TheState().fetchTimeOutTimer.PauseTimer();
  TheState().isFetching = false;
  Activate();
}

void RemoteConfigClient::Activate() { Service().Activate(&RemoteConfigFetchingAndActivationComplete); }

void RemoteConfigClient::RemoteConfigFetchingAndActivationComplete(RemoteConfigService::Activation outcome) {
  using enum RemoteConfigService::Activation;
  // After a timeout the getters are bound even if the activation failed, and the event carries
  // false. In time, a failure leaves the early getters in place, and the event carries true for
  // `NewValues` alone.
  const bool timedOut = TheState().isFetching;
  if (timedOut || outcome != Failed) {
    BindRemoteConfigFunctionsToSDK();
    TheState().activeConfig = Service().ActiveValues();
  }
  QuorvelSDK::SendSDKEvent(events::kEvaRemoteConfigInitialized, !timedOut && outcome == NewValues);
}

void RemoteConfigClient::BindRemoteConfigFunctionsToSDK() {
  BindRemoteGetters<RemoteConfigClient>();
  BindTestGroup("NOT AVAILABLE IN EVENT_ANALYTICS : RC_GetTestGroup");
}

}  // namespace zestivo::sdk
