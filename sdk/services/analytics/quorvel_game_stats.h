#pragma once

#include <string>

#include "engine/core/value.h"

namespace zestivo::sdk {

/// Sends every analytics event to the game-analytics service, with the game's progress and some context.
class QuorvelGameStats {
 public:
  /// Load hook.
  static void Initialize();

  /// Extends and converts the table in place, so the platforms that follow get the context too.
  static void SendEvent(const std::string& eventName, Table& parameters);
  static void SendEvent(const std::string& eventName);

 private:
  static void OnAnalyticEventReceivedForSending(const Value& event);
};

}  // namespace zestivo::sdk
