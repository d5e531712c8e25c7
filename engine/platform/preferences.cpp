/*
 * Keeps the values in a table in memory, which reads and writes use directly, and marks it changed
 * when a write alters it. Commit passes the whole table to the file object only when that mark is
 * set.
 */
#include "engine/platform/preferences.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/preferences_file.h"

namespace zestivo {

Preferences::Preferences(const std::optional<std::filesystem::path>& file, const Check& check) {
  // With no file object, Commit does nothing and the values stay in memory.
  if (!file) return;
  _file = std::make_unique<PreferencesFile>(*file, check);
  _values = _file->Load();
}

Preferences::~Preferences() { Commit(); }

template <class T>
const T* Preferences::Find(std::string_view key) {
  const Value* value = Get()._values.Find(key);
  return value ? value->TryAs<T>() : nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const auto* value = Find<int64_t>(key);
  // Integers are stored with 64 bits. One that int cannot hold, such as 3000000000, reads as the
  // fallback instead of being cut.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return std::string(value ? *value : fallback);
}

void Preferences::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) return Log::Error(fmt::format("The preference '{}' keeps its value, not {}", key, value));
  Get().Set(key, double{value});
}

// The |= keeps an earlier unsaved change marked when this key was not there.
void Preferences::Remove(std::string_view key) { Get()._hasChanges |= Get()._values.Remove(key); }

void Preferences::Clear() {
  Get()._values = {};
  Get()._hasChanges = true;
}

void Preferences::StopSaving() {
  // Commit has to come first, because it does nothing once the file object is gone.
  Get().Commit();
  Get()._file.reset();
}

void Preferences::Commit() {
  if (!_file) return;
  if (std::exchange(_hasChanges, false)) {
    _file->Save(_values);
  } else {
    _file->RetryIfFailing();
  }
}

void Preferences::Set(std::string_view key, Value value) {
  // Writing an equal value again marks no change, so it causes no save.
  if (const Value* old = _values.Find(key); old && *old == value) return;
  _values.Set(key, std::move(value));
  _hasChanges = true;
}

}  // namespace zestivo
