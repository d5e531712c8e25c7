#include "sdk/core/quorvel_runtime.h"

#include "sdk/core/event_names.h"
#include "sdk/core/kit_node.h"
#include "sdk/core/pipeline.h"

namespace zestivo::sdk {
namespace {

struct Invokers {
  Callback update;
  Callback lateUpdate;
  Callback resume;
  Callback focusTrue;
  Callback focusFalse;
  Callback pauseTrue;
  Callback pauseFalse;
};

Invokers& Bound() {
  static Invokers invokers;
  return invokers;
}

}  // namespace

void QuorvelRuntime::Initialize() {
  EventBus::BindSDKEventInvoker(events::kUpdate, Bound().update);
  EventBus::BindSDKEventInvoker(events::kLateUpdate, Bound().lateUpdate);
  EventBus::BindSDKEventInvoker(events::kResume, Bound().resume);
  EventBus::BindSDKEventInvoker(events::kFocusGained, Bound().focusTrue);
  EventBus::BindSDKEventInvoker(events::kFocusLost, Bound().focusFalse);
  EventBus::BindSDKEventInvoker(events::kPaused, Bound().pauseTrue);
  EventBus::BindSDKEventInvoker(events::kUnpaused, Bound().pauseFalse);
  EventBus::SendSDKEvent(events::kAwake);
  AddKitNode("QuorvelRuntime").Add<QuorvelRuntime>();
}

void QuorvelRuntime::InitOnSDKReadEvent() {
  const auto pipeline = Pipeline::Create();
  for (const events::Name milestone : {events::kMediationInitialized, events::kRemoteConfigCompleted,
                                       events::kAppTrackerInitialized, events::kAnalyticsInitialized}) {
    pipeline->AddSuccessCondition([milestone] { return EventBus::IsEventEmitted(milestone); });
  }
  pipeline->AddSuccessCallback([&self = *pipeline] {
    EventBus::SendSDKEvent(events::kSdkReady);
    self.UnbindEvaluationFromEngineUpdate();
  });
  pipeline->SetRunRepeatedly().BindEvaluationToEngineUpdate();
}

Routine QuorvelRuntime::GetRequest(std::string url, Http::Callback completed) {
  // Shared, since the routine may be stopped before the answer comes.
  const auto answer = std::make_shared<std::optional<HttpResponse>>();
  Http::Fetch(url, [answer](const HttpResponse& response) { *answer = response; });
  while (!*answer) co_await NextFrame();
  completed(**answer);
}

void QuorvelRuntime::OnStart() {
  EventBus::SendSDKEvent(events::kStart);
  InitOnSDKReadEvent();
}

void QuorvelRuntime::OnUpdate() { Bound().update(); }
void QuorvelRuntime::OnLateUpdate() { Bound().lateUpdate(); }
void QuorvelRuntime::OnFocusChanged(bool focused) { focused ? Bound().focusTrue() : Bound().focusFalse(); }
void QuorvelRuntime::OnPauseChanged(bool paused) { paused ? Bound().pauseTrue() : Bound().pauseFalse(); }
void QuorvelRuntime::OnQuit() { EventBus::SendSDKEvent(events::kQuit); }

}  // namespace zestivo::sdk
