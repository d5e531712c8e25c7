#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/utilities/string_utilities.h"  // IWYU pragma: keep

namespace zestivo::sdk {

/// A country's two-letter code, in capitals, from text that may have white space around it; none for anything else.
inline std::optional<std::string> ReadCountryCode(std::string_view text) {
  const std::string_view code = StringUtilities::Trim(text);
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (code.size() != 2 || !isLetter(code[0]) || !isLetter(code[1])) return std::nullopt;
  std::string capitals(code);
  for (char& c : capitals) c = static_cast<char>(c & ~0x20);
  return capitals;
}

/// Whether the text is exactly such a code.
inline bool IsCountryCode(std::string_view text) { return ReadCountryCode(text) == text; }

}  // namespace zestivo::sdk
