#pragma once

#include "engine/platform/http.h"
#include "engine/scene/component.h"
#include "sdk/core/event_bus.h"

namespace zestivo::sdk {

/// Turns the engine's hooks into bus events, and announces when all the services have started.
class QuorvelRuntime : public Component {
 public:
  /// Load hook.
  static void Initialize();
  static void InitOnSDKReadEvent();

  /// Calls back when the request has ended, however it did.
  static Routine GetRequest(std::string url, Http::Callback completed);
  static void SendPostRequest(std::string_view /*url*/) {}

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnFocusChanged(bool focused) override;
  void OnPauseChanged(bool paused) override;
  void OnQuit() override;
};

}  // namespace zestivo::sdk
