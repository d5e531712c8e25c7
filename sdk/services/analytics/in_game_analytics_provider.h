#pragma once

#include <optional>
#include <string>

#include "engine/core/value.h"

namespace zestivo {
struct PointerEvent;
}

namespace zestivo::sdk {

/// Says where the player is: the level, from the game's `AnalyticsHooks`, and the control that was pressed last.
class InGameAnalyticsProvider {
 public:
  /// Load hook.
  static void Initialize();

  /// These two also refresh the level's global cells.
  static int GetCurrentLevelIndex();
  static std::string GetCurrentLevelTag();
  static std::optional<Table> GetAdditionalAnalytics();
  static Table GetGameProgressTracingParameters();

  /// Null when there is no touch at that index of the touch list.
  static const PointerEvent* GetLastPointerEventDataForPointer(int touchIndex);

 private:
  static void OnFirstLevelStart();
  static void OnAdOpportunity();
  static void OnTouchDownTracked(int touchCount);
  static void OnTouchUpTracked(int touchCount);
  static void UpdateLastLevelIndexLocal(int levelIndex);

  static inline int _lastLevelIndex = -1;
  static inline int _lastLevelIndexCache = -1;
};

}  // namespace zestivo::sdk
