#pragma once

#include "engine/core/value.h"

namespace zestivo::sdk {

/// Sends an attribution event for each configured revenue goal, when the player's lifetime value passes it.
class QuorvelRoasGoalTracking {
 public:
  /// Load hook.
  static void Initialize();

 private:
  static void HandleLTV(const Value& total);
};

}  // namespace zestivo::sdk
