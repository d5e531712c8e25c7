/*
 * Turns typed text into a `Value` of a given type, and a value back into text. `ParseValue` picks
 * a reader by kind; the number readers trim the text, drop a leading plus, and demand that
 * `std::from_chars` consume the rest to its end. Refused texts go through `Refuse`, which words
 * the `FormatError`. `TextFormOf` goes the other way and throws no error of its own for a value
 * that does not match the type.
 */
#include "tools/console/views/value_text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/errors.h"

namespace zestivo::console {
namespace {

using Kind = ValueType::Kind;

// Returns a view into the caller's characters, not a copy, so it is valid as long as they are.
// Text that is all blanks comes back empty.
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

/// `text` is the trimmed text.
[[noreturn]] void Refuse(std::string_view text, std::string_view what) {
  // Empty text gets one message whatever `what` says; otherwise "12x" gives "\"12x\" is not a
  // whole number".
  throw FormatError(text.empty() ? std::string("a value is needed") : fmt::format("\"{}\" is {}", text, what));
}

template <class Number>
Number ReadWhole(std::string_view text, std::string_view typeName) {
  const std::string_view trimmed = Trimmed(text);
  std::string_view digits = trimmed;
  // `std::from_chars` does not accept a plus sign. One is dropped, so "+5" reads as 5 and "++5" is
  // refused.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  // For an unsigned type `std::from_chars` would not recognise the minus, and "-5" would be
  // reported as not a whole number instead of out of range. A lone "-" goes on to that other
  // message.
  if (std::is_unsigned_v<Number> && digits.starts_with('-') && digits.size() > 1) {
    Refuse(trimmed, fmt::format("out of range for {}", typeName));
  }
  Number number{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error == std::errc::result_out_of_range) Refuse(trimmed, fmt::format("out of range for {}", typeName));
  // Parsing stops at the first character that does not fit: "12x" yields 12 with `end` at the x,
  // and would pass without the second test.
  if (error != std::errc() || end != digits.data() + digits.size()) Refuse(trimmed, "not a whole number");
  return number;
}

template <class Number>
Number ReadReal(std::string_view text, std::chars_format format) {
  const std::string_view trimmed = Trimmed(text);
  std::string digits(trimmed.starts_with('+') ? trimmed.substr(1) : trimmed);
  // "1,5" reads as 1.5, but a comma that groups thousands is refused: "1,234.5" becomes "1.234.5",
  // and parsing stops at the second point.
  std::ranges::replace(digits, ',', '.');
  Number number{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, format);
  if (error == std::errc::result_out_of_range) Refuse(trimmed, "out of range");
  // `std::from_chars` accepts "inf" and "nan", hence the check for a finite number.
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number)) {
    Refuse(trimmed, "not a number");
  }
  return number;
}

}  // namespace

Value ParseValue(std::string_view text, const ValueType& type) {
  switch (type.kind) {
    case Kind::Bool: {
      const std::string_view word = Trimmed(text);
      if (word == "True" || word == "true") return true;
      if (word == "False" || word == "false") return false;
      // `Refuse` never returns, so this case cannot run on into the next.
      Refuse(word, "neither True nor False");
    }
    case Kind::Int32:
      return ReadWhole<int32_t>(text, "a 32-bit integer");
    case Kind::UInt32:
      // Widened because the upper half of the range, up to 4294967295, does not fit an int32.
      return static_cast<int64_t>(ReadWhole<uint32_t>(text, "an unsigned 32-bit integer"));
    case Kind::Int64:
      return ReadWhole<int64_t>(text, "a 64-bit integer");
    case Kind::UInt64:
      return Value::Record(UnsignedWhole{ReadWhole<uint64_t>(text, "an unsigned 64-bit integer")});
    case Kind::Float:
      return ReadReal<float>(text, std::chars_format::general);
    case Kind::Double:
      return ReadReal<double>(text, std::chars_format::general);
    case Kind::Decimal:
      // The fixed format takes no exponent: "1e3" stops at the e and is refused here, while the
      // two cases above read it as 1000.
      return ReadReal<double>(text, std::chars_format::fixed);
    case Kind::Text:
      // Text is kept as typed: outer spaces stay, and an empty string is a value.
      return std::string(text);
    case Kind::Enumeration: {
      const auto found = std::ranges::find(type.memberNames, Trimmed(text));
      if (found == type.memberNames.end()) Refuse(Trimmed(text), "not a member");
      return static_cast<int32_t>(found - type.memberNames.begin());
    }
    case Kind::Other:
      break;
  }
  throw FormatError("this type has no editor");
}

std::string TextFormOf(const Value& value, const ValueType& type) {
  if (value.IsNull()) return "null";
  // Tested before the type is looked at, so the record shows its digits whatever the type says.
  if (const auto* number = value.TryAs<UnsignedWhole>()) return fmt::format("{}", number->value);
  // With three member names, index 2 gives the last one; 3 or -1 falls through to `ToText`, as
  // does a value that is not an int32.
  if (type.kind == Kind::Enumeration) {
    if (const int32_t* member = value.TryAs<int32_t>();
        member && *member >= 0 && static_cast<size_t>(*member) < type.memberNames.size()) {
      return type.memberNames[static_cast<size_t>(*member)];
    }
  }
  return value.ToText();
}

}  // namespace zestivo::console
