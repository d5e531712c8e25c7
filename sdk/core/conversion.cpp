#include "sdk/core/conversion.h"

#include <charconv>
#include <cmath>

#include "engine/core/errors.h"
#include "sdk/core/utilities/string_utilities.h"

namespace zestivo::sdk {
namespace {

// The number must fill the whole trimmed text: "12abc" throws, and so does "1.5" when an int64_t
// is wanted.
template <class Number>
Number Parse(const std::string& text) {
  std::string_view digits = StringUtilities::Trim(text);
  // std::from_chars does not accept a leading plus sign.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  Number number = 0;
  const char* const last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, number);
  if (error == std::errc::result_out_of_range) throw std::overflow_error(text + " is out of range");
  if (error != std::errc() || end != last) throw FormatError("'" + text + "' is not a number of the wanted kind");
  return number;
}

}  // namespace

bool ToBool(const Value& value) {
  const auto* text = value.TryAs<std::string>();
  // Any number but zero is true. Text must spell the word, in any case, so the text "1" throws
  // although the number 1 is true.
  if (!text) return ToDouble(value) != 0;
  const std::string word = StringUtilities::ToLower(StringUtilities::Trim(*text));
  if (word != "true" && word != "false") throw FormatError("'" + *text + "' is neither true nor false");
  return word == "true";
}

int64_t ToInt64(const Value& value) {
  // Returned directly, since a detour through double would lose digits beyond 2^53.
  if (const auto* number = value.TryAs<int64_t>()) return *number;
  // Text is not rounded: "2.5" throws, while the number 2.5 goes on to the rounding below and
  // gives 2.
  if (const auto* text = value.TryAs<std::string>()) return Parse<int64_t>(*text);
  const double rounded = std::nearbyint(ToDouble(value));
  // The upper bound is exclusive because the largest int64_t is 2^63 - 1. The negated form also
  // catches NaN, whose cast would be undefined.
  if (!(rounded >= -0x1p63 && rounded < 0x1p63)) throw std::overflow_error(value.ToText() + " is out of range");
  return static_cast<int64_t>(rounded);
}

double ToDouble(const Value& value) {
  if (const auto* flag = value.TryAs<bool>()) return *flag;
  if (const auto* number = value.TryAs<int32_t>()) return *number;
  if (const auto* number = value.TryAs<int64_t>()) return static_cast<double>(*number);
  if (const auto* number = value.TryAs<float>()) return *number;
  if (const auto* text = value.TryAs<std::string>()) return Parse<double>(*text);
  return value.As<double>();
}

// Depends on the order of the Type enumerators: everything after Null up to and including Text
// counts as plain.
bool IsPlain(const Value& value) { return value.GetType() > Value::Type::Null && value.GetType() <= Value::Type::Text; }

}  // namespace zestivo::sdk
