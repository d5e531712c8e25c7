#pragma once

#include "engine/core/value.h"

namespace zestivo::sdk {

/// Sends events and user properties to the event-analytics service, and queues them until that is ready.
/// It starts `RemoteConfigClient`, which speaks to the same service.
class QuorvelEventAnalytics {
 public:
  // Load hooks
  static void BindAnalyticsEarly();
  static void BindDocumentStoreEarly();
  static void InitializeApp();

 private:
  static void OnDependenciesChecked(bool available);
  /// The service needs no signing in, and has no documents.
  static void InitializeAuth() {}
  static void GetStoreDocument(const Value& /*path*/, const Value& /*callback*/, const Value& /*forceServer*/) {}

  static void InitializeAnalytics();
  static void QueueEvent(const Value& event);
  static void OnAnalyticEventReceivedForSending(const Value& event);
  static void OnROASTracking(const Value& adInfo);
  static void UpdateUserProperty(const Value& property, const Value& value);
};

}  // namespace zestivo::sdk
