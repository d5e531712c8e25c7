#pragma once

#include <functional>

namespace zestivo {

/// The moments of start-up, in order. All come before the first frame.
enum class LoadPhase { Registration, AfterCodeLoaded, BeforeSplash, BeforeScene, Scene, AfterScene };

/// One row of the start-up list. The rows of a phase run in the order they are listed.
struct LoadHook {
  LoadPhase phase;
  const char* name;
  std::function<void()> run;
};

}  // namespace zestivo
