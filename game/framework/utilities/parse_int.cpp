/*
 * Parses with std::from_chars, which accepts no leading space or plus sign; comparing the end
 * rejects leftovers, so "12x" gives nothing.
 */
#include "game/framework/utilities/parse_int.h"

#include <charconv>

namespace zestivo {

std::optional<int> ParseInt(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace zestivo
