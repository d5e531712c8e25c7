#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zestivo {

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> SplitAt(std::string_view text, char separator);
/// Nothing unless the whole text is a decimal integer that fits.
std::optional<int> ParseInt(std::string_view text);

}  // namespace zestivo
