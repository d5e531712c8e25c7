#pragma once

#include <optional>
#include <string_view>

namespace zestivo {

/// Nothing unless the whole text is a decimal integer that fits.
std::optional<int> ParseInt(std::string_view text);

}  // namespace zestivo
