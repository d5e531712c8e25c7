#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/current.h"
#include "engine/core/value.h"

namespace zestivo {

class PreferencesFile;

/// Small lasting values by key. A key that is missing, or holds another type, reads as the fallback.
/// Nobody needs to flush: the engine saves each frame's writes together at the frame's end, without waiting for the
/// disk.
class Preferences : public Current<Preferences> {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool Has(std::string_view key) { return Get()._values.Contains(key); }

  static void SetInt(std::string_view key, int value) { Get().Set(key, int64_t{value}); }
  /// A number that is not finite is logged and not kept.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value) { Get().Set(key, value); }
  static void Remove(std::string_view key);
  static void Clear();

  /// From now on writes last only until the game ends, and the file stays as it is.
  static void StopSaving();

  /// What is wrong with stored values, or nothing when they are fit to use.
  using Check = std::function<std::string(const Table&)>;

  /// Without a file the values live in memory. A file whose values fail the check is treated as damaged.
  explicit Preferences(const std::optional<std::filesystem::path>& file, const Check& check = {});
  /// Commits, and waits for the disk.
  ~Preferences();

  /// Hands the changes since the last commit to the writing thread, or everything again while saves are failing.
  void Commit();

 private:
  template <class T>
  static const T* Find(std::string_view key);
  void Set(std::string_view key, Value value);

  std::unique_ptr<PreferencesFile> _file;
  Table _values;
  bool _hasChanges = false;
};

}  // namespace zestivo
