/*
 * Loads a table from the main file or else the spare, and writes later tables to both through a
 * background job. Save only stores the table under the lock and wakes the job, which runs
 * WriteNewest.
 */
#include "engine/platform/preferences_file.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace zestivo {

namespace fs = std::filesystem;

PreferencesFile::PreferencesFile(const fs::path& file, Check check)
    : _file(file), _spare(file.string() + ".bak"), _check(std::move(check)), _writer([this] { WriteNewest(); }) {}

PreferencesFile::~PreferencesFile() {
  // Only after the running write ends is it known whether it failed.
  _writer.WaitUntilIdle();
  if (_failures.IsFailing()) _writer.Request();
}

Table PreferencesFile::Load() {
  if (std::optional<Table> values = ReadOrSetAside(_file)) return *values;
  const std::optional<Table> spare = ReadOrSetAside(_spare);
  // Writes the recovered table back, so that the main file exists again.
  if (spare) Save(*spare);
  return spare.value_or(Table{});
}

void PreferencesFile::Save(Table values) {
  if (_isReadOnly) return;
  {
    const std::scoped_lock lock(_mutex);
    // Replaces a table not yet written: of three saves during one slow write, only the third is
    // written next.
    _newest = std::move(values);
  }
  _writer.Request();
}

void PreferencesFile::RetryIfFailing() {
  if (!_isReadOnly && _failures.ShouldRetry()) _writer.Request();
}

std::optional<Table> PreferencesFile::ReadOrSetAside(const fs::path& file) {
  try {
    const std::optional<std::string> text = ReadFile(file, Links::Refuse);
    // A missing file is not damage, so nothing is logged or set aside.
    if (!text) return std::nullopt;
    Table values = ParseJson(*text).As<Table>();
    const std::string fault = _check ? _check(values) : "";
    if (fault.empty()) return values;
    Log::Error(fmt::format("{} is damaged: {}", file.string(), fault));
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("{} is damaged: {}", file.string(), error.what()));
  }
  try {
    Log::Warning(fmt::format("It is kept as {}", SetFileAside(file).string()));
  } catch (const std::system_error& error) {
    Log::Warning(fmt::format("Preferences will not be saved: {}", error.what()));
    _isReadOnly = true;
  }
  return std::nullopt;
}

void PreferencesFile::WriteNewest() {
  std::unique_lock lock(_mutex);
  const Value values = _newest;
  // The disk work runs on a copy without the lock, so Save never waits for it.
  lock.unlock();
  try {
    const std::string text = ToJson(values) + "\n";
    // The order matters: if this write fails, the spare is untouched and still holds the earlier
    // table.
    WriteFileAtomically(_file, text);
    WriteFileAtomically(_spare, text);
    _failures.Succeeded();
  } catch (const std::system_error& error) {
    _failures.Failed(error);
  }
}

}  // namespace zestivo
