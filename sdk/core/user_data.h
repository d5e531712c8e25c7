#pragma once

#include "sdk/core/conversion.h"
#include "sdk/core/event_bus.h"

namespace zestivo::sdk {

/// What the kit's services keep across runs, in "playerData.bin". A frame's saves are written together after that
/// frame; losing focus and pausing write at once and wait. Main thread only.
class UserData {
 public:
  /// Load hook.
  static void Init();

  /// Runs the key's altering callbacks before it returns. A number that is not finite is logged and not kept: the key
  /// keeps its value, and the callbacks do not run.
  static void Save(std::string_view key, const Value& value);
  static bool HasKey(std::string_view key) { return Find(key).has_value(); }

  /// The value as exactly a `T`. Throws `std::out_of_range` for a missing key.
  template <class T>
  static T Load(std::string_view key) {
    return Unbox<T>(Require(key));
  }
  /// The value converted to a `T` (see `ConvertTo`), or the default for a missing key. A value that does not convert
  /// reads as the default too, and is logged the first time, so that a stored value gone bad does not stop the kit.
  template <class T>
  static T Load(std::string_view key, T defaultValue) {
    const std::optional<Value> value = Find(key);
    if (!value) return defaultValue;
    try {
      return ConvertTo<T>(*value);
    } catch (const std::exception& failure) {
      ReportUnfitValue(key, failure);
      return defaultValue;
    }
  }
  /// With the flag, the first such read of a key in this process takes over what the engine's preferences hold for it.
  static int Load(std::string_view key, int defaultValue, bool tryPreferencesFirst);
  static float Load(std::string_view key, float defaultValue, bool tryPreferencesFirst);
  static std::string Load(std::string_view key, std::string defaultValue, bool tryPreferencesFirst);

  static void AddAlteringCallback(std::string_view key, const DataCallback& callback);
  /// Removes the first equal callback, if there is one.
  static void RemoveAlteringCallback(std::string_view key, const DataCallback& callback);

  static void ForceSyncSaveData();
  /// Deletes this store and all of the engine's preferences, and quits.
  static void DeleteUserData();

 private:
  static std::optional<Value> Find(std::string_view key);
  static Value Require(std::string_view key);
  static void ReportUnfitValue(std::string_view key, const std::exception& failure);
};

}  // namespace zestivo::sdk
