#include "sdk/core/user_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "engine/platform/quit_request.h"
#include "sdk/core/event_names.h"
#include "sdk/core/player_data_file.h"
#include "sdk/core/text_map.h"

namespace zestivo::sdk {
namespace {

struct Store {
  Store() {
    EventBus::AddListener(events::kLateUpdate, {this, &Store::SaveIfUpdated});
    EventBus::AddListener(events::kFocusLost, {this, &Store::ForceSave});
    EventBus::AddListener(events::kPaused, {this, &Store::ForceSave});
  }

  void SaveIfUpdated() {
    if (std::exchange(hasChanges, false)) {
      file.RequestWrite();
    } else {
      file.RetryIfFailing();
    }
  }

  void ForceSave() {
    file.RequestWrite();
    file.WaitForWrites();
  }

  PlayerDataFile file{Paths::Data("playerData.bin")};
  TextMap<std::vector<DataCallback>> alteringCallbacks;
  TextSet convertedPreferenceKeys;
  TextSet reportedKeys;
  bool hasChanges = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

template <class T, class Read>
T LoadWithPreferences(std::string_view key, T defaultValue, bool tryPreferencesFirst, Read read) {
  // A preference that is missing, or of another type, reads as whatever fallback it is given.
  const auto holdsValue = [&] { return read(key, ConvertTo<T>(0)) == read(key, ConvertTo<T>(1)); };
  if (tryPreferencesFirst && TheStore().convertedPreferenceKeys.emplace(key).second && holdsValue()) {
    UserData::Save(key, read(key, defaultValue));
  }
  return UserData::Load(key, defaultValue);
}

bool IsNotFinite(const Value& value) {
  if (const auto* number = value.TryAs<double>()) return !std::isfinite(*number);
  if (const auto* number = value.TryAs<float>()) return !std::isfinite(*number);
  return false;
}

}  // namespace

void UserData::Init() { TheStore(); }

void UserData::Save(std::string_view key, const Value& value) {
  if (IsNotFinite(value)) {
    Log::Error(
        fmt::format("The player's data keeps '{}' as it was, for {} is not a number to keep", key, value.ToText()));
    return;
  }
  Store& store = TheStore();
  store.file.Set(key, value);
  if (const auto found = store.alteringCallbacks.find(key); found != store.alteringCallbacks.end()) {
    for (const DataCallback& callback : std::vector(found->second)) callback(value);
  }
  store.hasChanges = true;
}

std::optional<Value> UserData::Find(std::string_view key) { return TheStore().file.Find(key); }

void UserData::ReportUnfitValue(std::string_view key, const std::exception& failure) {
  if (TheStore().reportedKeys.emplace(key).second) {
    Log::Warning(
        fmt::format("The player's data holds an unfit '{}', which reads as its default: {}", key, failure.what()));
  }
}

Value UserData::Require(std::string_view key) {
  if (const std::optional<Value> value = Find(key)) return *value;
  throw std::out_of_range("The player's data has no key '" + std::string(key) + "'");
}

int UserData::Load(std::string_view key, int defaultValue, bool tryPreferencesFirst) {
  return LoadWithPreferences(key, defaultValue, tryPreferencesFirst, &Preferences::GetInt);
}

float UserData::Load(std::string_view key, float defaultValue, bool tryPreferencesFirst) {
  return LoadWithPreferences(key, defaultValue, tryPreferencesFirst, &Preferences::GetFloat);
}

std::string UserData::Load(std::string_view key, std::string defaultValue, bool tryPreferencesFirst) {
  return LoadWithPreferences(key, std::move(defaultValue), tryPreferencesFirst, &Preferences::GetString);
}

void UserData::AddAlteringCallback(std::string_view key, const DataCallback& callback) {
  FindOrAdd(TheStore().alteringCallbacks, key).push_back(callback);
}

void UserData::RemoveAlteringCallback(std::string_view key, const DataCallback& callback) {
  auto& callbacks = FindOrAdd(TheStore().alteringCallbacks, key);
  if (const auto found = std::ranges::find(callbacks, callback); found != callbacks.end()) callbacks.erase(found);
}

void UserData::ForceSyncSaveData() { TheStore().ForceSave(); }

void UserData::DeleteUserData() {
  TheStore().file.Erase();
  Preferences::Clear();
  RequestQuit();
}

}  // namespace zestivo::sdk
