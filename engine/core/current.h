#pragma once

#include <stdexcept>

namespace zestivo {

/// Base of a system that the engine owns one of. It can be reached from anywhere for as long as it lives.
template <class System>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static bool Exists() { return _current != nullptr; }
  static System& Get() {
    if (!_current) throw std::logic_error("The engine is not running");
    return static_cast<System&>(*_current);
  }

 protected:
  Current() {
    if (_current) throw std::logic_error("Only one engine can run at a time");
    _current = this;
  }
  ~Current() { _current = nullptr; }

 private:
  static inline Current* _current = nullptr;
};

}  // namespace zestivo
