#pragma once

#include <optional>
#include <string>

#include "engine/core/value.h"

namespace zestivo::sdk {

/// Text that may be absent, which is not the same as "".
using OptionalText = std::optional<std::string>;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

/// Reads a value of exactly the type `T`. Null is allowed only for an optional or a pointer.
template <class T>
T Unbox(const Value& value) {
  if constexpr (std::is_same_v<T, Value>) {
    return value;
  } else if constexpr (kIsOptional<T>) {
    return value.IsNull() ? T() : T(value.As<typename T::value_type>());
  } else if constexpr (std::is_pointer_v<T>) {
    return value.IsNull() ? nullptr : value.As<T>();
  } else {
    return value.As<T>();
  }
}

}  // namespace zestivo::sdk
