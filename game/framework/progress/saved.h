#pragma once

#include <algorithm>
#include <climits>
#include <type_traits>

#include "engine/platform/preferences.h"

namespace zestivo {

/// Stops at the ends of the range: a saved number may be anything.
constexpr int SaturatingAdd(int a, int b) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX));
}

/// A float, int, bool or enumeration that lives in the preferences, so that every change is saved.
template <class T>
class Saved {
 public:
  constexpr Saved(const char* key, T fallback = {}) : _key(key), _fallback(fallback) {}

  T Get() const {
    if constexpr (std::is_same_v<T, float>) {
      return Preferences::GetFloat(_key, _fallback);
    } else {
      return static_cast<T>(Preferences::GetInt(_key, static_cast<int>(_fallback)));
    }
  }

  void Set(T value) const {
    if constexpr (std::is_same_v<T, float>) {
      Preferences::SetFloat(_key, value);
    } else {
      Preferences::SetInt(_key, static_cast<int>(value));
    }
  }

  void Add(int change) const requires std::is_same_v<T, int> { Set(SaturatingAdd(Get(), change)); }

  const char* Key() const { return _key; }

 private:
  const char* _key;
  T _fallback;
};

}  // namespace zestivo
