#include "engine/platform/preferences_file.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace zestivo {

namespace fs = std::filesystem;

PreferencesFile::PreferencesFile(const fs::path& file)
    : _file(file), _spare(file.string() + ".bak"), _writer([this] { WriteNewest(); }) {}

PreferencesFile::~PreferencesFile() {
  _writer.WaitUntilIdle();
  if (_isFailing) _writer.Request();
}

Table PreferencesFile::Load() {
  if (std::optional<Table> values = ReadOrSetAside(_file)) return *values;
  const std::optional<Table> spare = ReadOrSetAside(_spare);
  if (spare) Save(*spare);
  return spare.value_or(Table{});
}

void PreferencesFile::Save(Table values) {
  if (_isReadOnly) return;
  {
    const std::scoped_lock lock(_mutex);
    _newest = std::move(values);
  }
  _writer.Request();
}

std::optional<Table> PreferencesFile::ReadOrSetAside(const fs::path& file) {
  try {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return std::nullopt;
    return ParseJson(*text).As<Table>();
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
  lock.unlock();
  try {
    const std::string text = ToJson(values) + "\n";
    WriteFileAtomically(_file, text);
    WriteFileAtomically(_spare, text);
    _isFailing = false;
  } catch (const std::system_error& error) {
    if (!std::exchange(_isFailing, true)) Log::Warning(fmt::format("Preferences are not saved: {}", error.what()));
  }
}

}  // namespace zestivo
