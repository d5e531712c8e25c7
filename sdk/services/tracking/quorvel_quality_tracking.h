#pragma once

#include "engine/core/value.h"

namespace zestivo::sdk {

/// Measures how long the application takes to start, and the remote configurations to answer.
class QuorvelQualityTracking {
 public:
  // Load hooks, one for each phase
  static void OnSubSystemRegistration();
  static void OnAfterAssembliesLoaded();
  static void OnBeforeSplashScreen();
  static void OnBeforeSceneLoad();
  static void OnAfterSceneLoad();

 private:
  static void OnGSInitCalled();
  static void OnGSRCInitialized(const Value& successful);
  static void OnFetchingStarted();
  static void OnFetchingCompleted(const Value& successful);
  static void OnReadyToInteract();
  static void OnFirstTouch(int touchCount);
};

}  // namespace zestivo::sdk
