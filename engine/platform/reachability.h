#pragma once

#include <optional>

#include "engine/core/current.h"

namespace zestivo {

/// Whether the device is on a network. Asking sends nothing.
class Reachability : public Current<Reachability> {
 public:
  /// True when a network interface other than the loopback is up and has an address.
  static bool IsReachable();
  /// Fixes the answer, for replays and tests. With none, the device is asked again.
  static void Override(std::optional<bool> reachable) { Get()._override = reachable; }

 private:
  std::optional<bool> _override;
};

}  // namespace zestivo
