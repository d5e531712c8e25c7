#pragma once

#include <functional>
#include <string_view>

#include "sdk/core/text_map.h"
#include "sdk/core/value_reading.h"

namespace zestivo::sdk {

/// The registry of named operations. Actions and functions of each arity have a table of their own, so a binding
/// replaces, and a call finds, only one of the same kind. Main thread only.
class FunctionBinder {
 public:
  /// `callable` takes up to three `const Value&`. It is an action when it returns nothing.
  template <class Callable>
  static void Bind(std::string_view key, Callable callable) {
    Store(key, std::function(std::move(callable)));
  }

  /// Throws `std::out_of_range` when the key is unbound.
  template <class... Args>
  static void Run(std::string_view key, const Args&... args) {
    Require<void(Boxed<Args>...)>(key)(args...);
  }

  /// False when the key is unbound.
  template <class... Args>
  static bool SafeRun(std::string_view key, const Args&... args) {
    if (!TableOf<void(Boxed<Args>...)>().contains(key)) return false;
    if (const auto action = Require<void(Boxed<Args>...)>(key)) action(args...);
    return true;
  }

  /// The result must be exactly a `T` (see `Unbox`). Throws `std::out_of_range` when the key is unbound.
  template <class T, class... Args>
  static T Get(std::string_view key, const Args&... args) {
    return Unbox<T>(Require<Value(Boxed<Args>...)>(key)(args...));
  }

  /// Looks among the actions without arguments and the functions with up to two.
  static bool ContainsKey(std::string_view key);

 private:
  template <class>
  using Boxed = const Value&;

  template <class Signature>
  static TextMap<std::function<Signature>>& TableOf() {
    static TextMap<std::function<Signature>> table;
    return table;
  }

  template <class Result, class... Args>
  static void Store(std::string_view key, std::function<Result(Args...)> callable) {
    static_assert(sizeof...(Args) <= 3);
    using Stored = std::conditional_t<std::is_void_v<Result>, void, Value>;
    FindOrAdd(TableOf<Stored(Boxed<Args>...)>(), key) = std::move(callable);
  }

  /// A copy, since an operation may rebind its own key while it runs.
  template <class Signature>
  static std::function<Signature> Require(std::string_view key) {
    const auto found = TableOf<Signature>().find(key);
    if (found == TableOf<Signature>().end()) ThrowUnbound(key);
    return found->second;
  }

  [[noreturn]] static void ThrowUnbound(std::string_view key);
};

}  // namespace zestivo::sdk
