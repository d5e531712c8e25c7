#pragma once

#include "engine/core/value.h"

namespace zestivo::sdk {

/// The analytics router: applies an event's options, numbers it, and hands it on to the platforms over the bus.
class QuorvelAnalytics {
 public:
  // Load hooks
  static void InitOnAssemblyLoad();
  static void Init();

 private:
  static void OnEventOccured(const Value& data);
  static void UserPropertyUpdateCallback(const Value& data);
};

}  // namespace zestivo::sdk
