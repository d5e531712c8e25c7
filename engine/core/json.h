#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace zestivo {

/// How deeply lists and tables may nest in a JSON text.
inline constexpr size_t kMaxJsonDepth = 128;

/// Reads UTF-8 JSON, with or without a byte-order mark. Whole numbers become int64 and all others double; tables keep
/// the order of their keys. Throws `FormatError` for anything else and for nesting beyond `kMaxJsonDepth`.
Value ParseJson(std::string_view text);

/// One line with no spaces. Floats and doubles keep a fraction or an exponent, and are null when not finite. A record
/// is written as its text form, and bytes that are not UTF-8 as the replacement character.
std::string ToJson(const Value& value);

/// Any of the four number types as a double: JSON's authors write 2 for 2.0. Throws like `Value::As`.
double AsNumber(const Value& value);

}  // namespace zestivo
