#pragma once

#include <string>
#include <string_view>

#include "tools/console/commands/command_data.h"

namespace zestivo::console {

// How the console's editors read and show values. Unsigned 32-bit values travel as int64, unsigned 64-bit ones as an
// `UnsignedWhole` record, decimals as doubles, and enumeration members as their int32 index among the member names.

struct UnsignedWhole {
  uint64_t value = 0;
};

/// Reads the text as the type, the same in every locale: white space around it is allowed, and a real number takes a
/// comma for its point. Throws `FormatError`, saying why, for a text that is empty, not a number of that kind, or
/// outside what the type holds; and for a type without an editor.
Value ParseValue(std::string_view text, const ValueType& type);

/// The text that a value shows as: "True" or "False", the shortest digits of a number, the text itself, a member's
/// name; "null" for null.
std::string TextFormOf(const Value& value, const ValueType& type);

}  // namespace zestivo::console
