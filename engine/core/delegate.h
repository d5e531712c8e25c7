/*
 * Provides callbacks that can be compared and that expire with their receiver. A Delegate pairs a
 * key, which decides equality and lifetime, with a type-erased call that does the work.
 * Construction derives both from the same function and receiver, and calling first asks the key
 * whether the owner is still alive.
 */
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/ref.h"

namespace zestivo {

/// What makes two delegates equal: the function and its receiver.
struct DelegateKey {
  // Set only for a receiver that is not an Object; an Object is identified by owner instead, which
  // can also tell whether it is alive.
  const void* receiver = nullptr;
  ObjectId owner;
  std::array<uint64_t, 2> function{};

  /// A closure has no name to compare, so it equals only copies of the delegate that holds it.
  static DelegateKey ForClosure(ObjectId owner);

  template <class Function>
  static DelegateKey For(const void* receiver, ObjectId owner, Function function) {
    DelegateKey key{receiver, owner};
    // A member function pointer can be larger than a plain one, so there is room for two words.
    // Bytes that a smaller pointer leaves over stay zero, so that equal functions give equal keys.
    static_assert(sizeof(function) <= sizeof(key.function));
    std::memcpy(key.function.data(), &function, sizeof(function));
    return key;
  }

  bool operator==(const DelegateKey&) const = default;
};

template <class... Args>
class Signal;

template <class Function, class Receiver, class... Args>
concept ListenerOf = (std::is_member_function_pointer_v<Function> ? std::is_invocable_v<Function, Receiver*, Args...>
                                                                  : std::is_invocable_v<Function&, Args...>);

/// A comparable callback: `{&Function}`, `{this, &Class::Method}`, `{this, closure}` or a bare closure.
/// One whose receiver is an `Object` expires with it, and calling it then does nothing.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;

  template <class Function>
  requires(!std::same_as<Function, Delegate> && std::invocable<Function&, Args...>) Delegate(Function function)
      : Delegate(KeyOf(function), function) {}

  template <class T, class Function>
  requires ListenerOf<Function, T, Args...> Delegate(T* receiver, Function function)
      : Delegate(KeyOf(receiver, function), Bind(receiver, function)) {}

  void operator()(Args... args) const {
    if (*this) _call(args...);
  }
  // An unset owner means that the delegate never expires; a set one must still be alive.
  explicit operator bool() const { return _call && (!_key.owner.IsSet() || _key.owner.IsAlive()); }
  bool operator==(const Delegate& other) const { return _key == other._key; }

 private:
  friend class Signal<Args...>;

  Delegate(const DelegateKey& key, std::function<void(Args...)> call) : _key(key), _call(std::move(call)) {}

  template <class Function>
  static DelegateKey KeyOf(const Function& function) {
    // Two delegates made from the same &Function are equal. Two made from the same lambda are not,
    // since each construction draws a new key.
    if constexpr (std::is_pointer_v<Function>) {
      return DelegateKey::For(nullptr, {}, function);
    } else {
      return DelegateKey::ForClosure({});
    }
  }

  template <class T, class Function>
  static DelegateKey KeyOf(T* receiver, const Function& function) {
    // Stops a null receiver when the delegate is made rather than at some later call.
    if (!receiver) ThrowDeadHandle(false);
    if constexpr (!std::is_member_function_pointer_v<Function>) {
      return DelegateKey::ForClosure(receiver->Id());
    } else if constexpr (std::derived_from<T, Object>) {
      // The id stands in for the address, which another object could reuse after this one dies.
      return DelegateKey::For(nullptr, receiver->Id(), function);
    } else {
      // Nothing reports the death of such a receiver, so it must outlive every call.
      return DelegateKey::For(receiver, {}, function);
    }
  }

  template <class T, class Function>
  static std::function<void(Args...)> Bind(T* receiver, Function function) {
    // The receiver only lends its lifetime here: the closure is called without it.
    if constexpr (!std::is_member_function_pointer_v<Function>) {
      return Bind(std::move(function));
    } else if constexpr (std::invocable<Function, T*, Args...>) {
      return [receiver, function](Args... args) { (receiver->*function)(args...); };
    } else {
      // Lets a listener without parameters ignore the arguments. The public constructors require a
      // function that accepts Args, so they do not reach this branch or the similar one below.
      return [receiver, function](Args...) { (receiver->*function)(); };
    }
  }

  template <class Function>
  static std::function<void(Args...)> Bind(Function function) {
    if constexpr (std::invocable<Function&, Args...>) {
      return function;
    } else {
      return [function](Args...) mutable { function(); };
    }
  }

  DelegateKey _key;
  std::function<void(Args...)> _call;
};

}  // namespace zestivo
