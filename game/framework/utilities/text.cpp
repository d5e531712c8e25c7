/*
 * Splits text at a separator and parses whole integers, both without regard to the locale.
 */
#include "game/framework/utilities/text.h"

#include <charconv>

namespace zestivo {

std::vector<std::string> SplitAt(std::string_view text, char separator) {
  // Starting with one empty piece makes "a,,b" give "a", "", "b" and an empty text give a single
  // empty piece.
  std::vector<std::string> pieces(1);
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The error covers overflow, as in "2147483648"; the end comparison covers trailing characters.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace zestivo
