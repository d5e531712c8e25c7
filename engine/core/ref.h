#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/object.h"

namespace zestivo {

[[noreturn]] void ThrowDeadHandle(bool wasSet);

/// A weak handle. It tests false once its target is gone, and using it then throws `NullError`.
/// Store a `Ref`; pass a plain reference.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : _target(&target), _id(target.Id()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : _target(target), _id(target ? target->Id() : ObjectId{}) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : _target(other.Get()), _id(other.Id()) {}

  /// Null when empty or dead.
  T* Get() const { return _id.IsAlive() ? _target : nullptr; }
  ObjectId Id() const { return _id; }

  T& operator*() const {
    if (!_id.IsAlive()) ThrowDeadHandle(_id.IsSet());
    return *_target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return _id.IsAlive(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }
  friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

 private:
  T* _target = nullptr;
  ObjectId _id;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

}  // namespace zestivo
