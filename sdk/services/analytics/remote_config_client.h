#pragma once

#include "sdk/backends/remote_config_service.h"

namespace zestivo::sdk {

/// Fetches the remote configuration against a timer, activates it and answers the registry's remote getters.
/// A fetch that outlasts the timer activates twice: first what an earlier run left, then the fresh values.
class RemoteConfigClient {
 public:
  static constexpr float kFetchTimeOutSeconds = 12;

  /// Load hook.
  static void BindRemoteConfigEarly();
  static void InitializeRemoteConfig();

  /// The default when the key is missing or its value is no `T`.
  template <class T>
  static Value GetValue(const Value& key, const Value& defaultValue);

 private:
  static void StartTimer();
  static void OnFetchComplete();
  static void Activate();
  static void RemoteConfigFetchingAndActivationComplete(RemoteConfigService::Activation outcome);
  static void BindRemoteConfigFunctionsToSDK();
};

}  // namespace zestivo::sdk
