#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "tools/console/core/log_entry.h"

namespace zestivo::console {

/// The allow-list: the SHA-256 digests of the advertising ids of the devices that may see the console.
class InGameConsoleConfigObject {
 public:
  /// None for a text that is not an object whose "_hashedIDFAs" is an array of strings: a damaged list allows
  /// no device, rather than being read in part.
  static std::optional<InGameConsoleConfigObject> Deserialize(std::string_view configAsJson);

  const std::vector<std::string>& AllowedUserAdIds() const { return _hashedIDFAs; }

 private:
  std::vector<std::string> _hashedIDFAs;
};

/// The console's settings. The setters store nothing: the console listens while it is attached, so once it has
/// detached they change nothing. They run on the main thread.
class InGameConsoleConfig {
 public:
  static inline Signal<LogTypeSet> LogTypeHandlingIsChanged;
  static inline Signal<int> MaxTrackedLogCountIsChanged;
  static inline Signal<bool> StopAfterAnyExceptionFlagIsChanged;

  /// The name of the shipped allow-list, among the installed text assets.
  static constexpr std::string_view kResource = "InGameConsole/Config";

  static void SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                  bool trackException = true);
  /// The console clamps the value to what it can hold.
  static void SetMaxTrackedLogCount(int maxTrackedLogCount);
  static bool StopAfterAnyException();
  /// Raises only on a change.
  static void SetStopAfterAnyException(bool stop);

  /// Read afresh from the installed assets at each call; none when the list is missing or damaged. Nothing in the
  /// data folder or the remote configuration is consulted.
  static std::optional<std::vector<std::string>> AllowedUsers();
};

}  // namespace zestivo::console
