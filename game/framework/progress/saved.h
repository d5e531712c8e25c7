#pragma once

namespace zestivo {

/// An int, float or bool that lives in the preferences: every change is written at once.
template <class T>
class Saved {
 public:
  constexpr Saved(const char* key, T fallback = {}) : _key(key), _fallback(fallback) {}

  T Get() const;
  void Set(T value) const;

 private:
  const char* _key;
  T _fallback;
};

}  // namespace zestivo
