#pragma once

#include "sdk/core/core_start_up.h"
#include "sdk/core/quorvel_sdk.h"
#include "tests/support/engine_test.h"

namespace zestivo::sdk {

/// An engine with the kit's core and none of its services.
class CoreTest : public EngineTest {
 protected:
  CoreTest() { engine.Load(CoreStartUpList()); }

  /// A callback that adds its letter to `trace`.
  Callback Note(char letter) {
    return [this, letter] { trace += letter; };
  }

  std::string trace;
};

}  // namespace zestivo::sdk
