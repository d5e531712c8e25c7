/*
 * Turns the setters of the console's settings into signals and reads the list of allowed devices
 * from the installed assets. The console receives the signals and holds the values; the stop flag
 * is read back from it. AllowedUsers loads the text and passes it to Deserialize, and a failure at
 * either step gives no list at all.
 */
#include "tools/console/core/in_game_console_config.h"

#include "engine/core/json.h"
#include "engine/platform/resources.h"
#include "tools/console/core/in_game_console.h"

namespace zestivo::console {

std::optional<InGameConsoleConfigObject> InGameConsoleConfigObject::Deserialize(std::string_view configAsJson) {
  try {
    const Value root = ParseJson(configAsJson);
    if (!root.Is<Table>()) return std::nullopt;
    const Value* ids = root.As<Table>().Find("_hashedIDFAs");
    if (!ids || !ids->Is<List>()) return std::nullopt;
    InGameConsoleConfigObject config;
    for (const Value& id : ids->As<List>()) {
      // One entry that is not a string discards the whole list, including the ids already
      // collected.
      if (!id.Is<std::string>()) return std::nullopt;
      config._hashedIDFAs.push_back(id.As<std::string>());
    }
    return config;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void InGameConsoleConfig::SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                              bool trackException) {
  // Starts from no types, so the result replaces the former set: error and exception alone give 1
  // | 16 = 17, and five false flags give 0.
  LogTypeSet types = 0;
  if (trackError) types |= Bit(LogType::Error);
  if (trackAssert) types |= Bit(LogType::Assert);
  if (trackWarning) types |= Bit(LogType::Warning);
  if (trackLog) types |= Bit(LogType::Log);
  if (trackException) types |= Bit(LogType::Exception);
  LogTypeHandlingIsChanged.Raise(types);
}

void InGameConsoleConfig::SetMaxTrackedLogCount(int maxTrackedLogCount) {
  MaxTrackedLogCountIsChanged.Raise(maxTrackedLogCount);
}

bool InGameConsoleConfig::StopAfterAnyException() { return InGameConsole::StopAfterAnyException(); }

void InGameConsoleConfig::SetStopAfterAnyException(bool stop) {
  // Without a console the current value reads as true, so only a request for false raises the
  // signal then.
  if (stop != StopAfterAnyException()) StopAfterAnyExceptionFlagIsChanged.Raise(stop);
}

std::optional<std::vector<std::string>> InGameConsoleConfig::AllowedUsers() {
  const std::optional<std::string> text = Resources::LoadText(kResource);
  if (!text) return std::nullopt;
  std::optional<InGameConsoleConfigObject> config = InGameConsoleConfigObject::Deserialize(*text);
  if (!config) return std::nullopt;
  return config->AllowedUserAdIds();
}

}  // namespace zestivo::console
