#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "sdk/core/value_reading.h"

namespace zestivo::sdk {

// Lenient reads, for values that come from outside: numbers, bools and text convert into each other. Text that does
// not spell the wanted type is a `FormatError`, a number that does not fit a `std::overflow_error`, null a
// `NullError`, and anything else a `CastError`.

bool ToBool(const Value& value);
/// Fractions round to the nearest, halves to the even neighbour.
int64_t ToInt64(const Value& value);
double ToDouble(const Value& value);
bool IsPlain(const Value& value);

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
T ConvertTo(const Value& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return ToBool(value);
  } else if constexpr (std::is_integral_v<T>) {
    const int64_t number = ToInt64(value);
    if (!std::in_range<T>(number)) throw std::overflow_error(std::to_string(number) + " is out of range");
    return static_cast<T>(number);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(ToDouble(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return IsPlain(value) ? value.ToText() : value.As<std::string>();
  } else if constexpr (kIsOptional<T>) {
    return value.IsNull() ? T() : T(ConvertTo<typename T::value_type>(value));
  } else if constexpr (kIsVector<T>) {
    T elements;
    for (const Value& element : value.As<List>()) elements.push_back(ConvertTo<typename T::value_type>(element));
    return elements;
  } else {
    return Unbox<T>(value);
  }
}

}  // namespace zestivo::sdk
