#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "tools/console/commands/command_table.h"

namespace zestivo::console {

/// The kit's developer commands, listed in the console. Main thread only.
class Debugging {
 public:
  /// A named overlay; see its own header.
  class OnGUIDrawer;

  /// The drawers of the three overlays, which the overlays fill in; until then the commands only keep their switch.
  struct Overlays {
    std::function<void()> showAnalyticEvents;
    std::function<void(bool shown)> showTimeScale;
    std::function<void(bool shown)> showFpsCounter;
  };
  static Overlays& OverlayDrawers();

  /// The event-analytics service's levels of logging.
  enum class LogLevel { Verbose, Debug, Info, Warning, Error, Assert };

  /// Load hook, after the code has loaded: a test suite asked for in the last run is due in this one.
  static void HandleMediationDebug();

  static void IncrResolution();
  static void DecrResolution();
  /// The render target's size in pixels, as "width x height".
  static std::string Resolution();

  /// The kit's configuration in pages of four keys; credentials show as asterisks.
  static std::vector<std::string> ConfigPages();
  static void ShowConfigValues();
  static std::string CopyUserId();
  static void ValidateMediation();
  static void ShowMediationDebugger();
  static bool AreBannerAdsEnabled();
  static void SetBannerAdsEnabled(bool enabled);
  static bool AreInterstitialAdsEnabled();
  static void SetInterstitialAdsEnabled(bool enabled);

  static void ShowAnalyticEvents();
  static void SetEventAnalyticsLogLevel(LogLevel logLevel);
  static LogLevel EventAnalyticsLogLevel() { return _eventAnalyticsLogLevel; }
  [[noreturn]] static void FakeCrash();
  static void TimeScale();
  static void ToggleFPSCounter();
  static bool IsTimeScaleShown() { return _timeScaleToggle; }
  static bool IsFpsCounterShown() { return _fpsToggle; }

  static void DeleteUserData();
  /// Each revision as "key:\nvalue:\n", trailing white space removed.
  static std::string GitHeadsText(const Table& revisions);
  static void ShowGitHeads();
  /// "name(build)", as 1.4.2(57).
  static std::string AppVersion();

  /// The rows of the commands panel, in declaration order.
  static CommandModule Commands();

 private:
  static void ShowConfigPage(size_t page);

  static inline bool _mediationDebugSession = false;
  static inline bool _isAnalyticsOpen = false;
  static inline bool _timeScaleToggle = false;
  static inline bool _fpsToggle = false;
  static inline LogLevel _eventAnalyticsLogLevel = LogLevel::Info;
};

}  // namespace zestivo::console
