/*
 * Serves the remote configuration from a JSON file in two steps. A fetch parses the file into a
 * waiting table, and an activation makes that table the active one and keeps it for the next run.
 * Both answer in a later frame through the reply queue.
 */
#include "sdk/backends/local/local_remote_config.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "sdk/backends/local/kept_table.h"

namespace zestivo::sdk {
namespace {

constexpr std::string_view kActiveFile = "active_remote_config.json";

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(const LocalSettings& settings, std::filesystem::path file)
    : _settings(settings), _file(std::move(file)), _active(LoadKeptTable(kActiveFile)) {}

void LocalRemoteConfig::Fetch(std::function<void()> done) {
  _replies.After(_settings.remoteConfig.fetchSeconds, [this, done] {
    // When the read is skipped, a table fetched earlier keeps waiting, and the caller is answered
    // all the same.
    if (!_settings.offline && !_settings.remoteConfig.failFetch) ReadSource();
    done();
  });
}

void LocalRemoteConfig::Activate(std::function<void(Activation)> done) {
  _replies.NextFrame([this, done] { done(ActivateFetched()); });
}

void LocalRemoteConfig::ReadSource() {
  try {
    const std::optional<std::string> text = ReadFile(_file);
    if (!text) throw std::runtime_error("there is no such file");
    // Assigned only once the whole text has parsed, so a broken file does not disturb a table
    // fetched earlier.
    _fetched = ParseJson(*text).As<Table>();
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("Cannot fetch the remote configuration from {}: {}", _file.string(), failure.what()));
  }
}

RemoteConfigService::Activation LocalRemoteConfig::ActivateFetched() {
  // Leaves the fetched table waiting for another attempt.
  if (_settings.remoteConfig.failActivation) return Activation::Failed;
  if (!_fetched) return Activation::NothingNew;
  // Equal values are not written again, yet they still count as NewValues.
  if (*_fetched != _active) KeepTable(kActiveFile, *_fetched);
  // Empties the waiting table, so a second activation without a fetch gives NothingNew.
  _active = *std::exchange(_fetched, std::nullopt);
  return Activation::NewValues;
}

}  // namespace zestivo::sdk
