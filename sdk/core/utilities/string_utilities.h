#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zestivo::sdk::StringUtilities {

/// Empty pieces stay, so the result has at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string_view Trim(std::string_view text, std::string_view characters = " \t\n\v\f\r");
std::string ToLower(std::string_view text);

/// Of two versions that agree as far as both go, the longer is the greater. Throw `FormatError` for a part that is not
/// a number.
bool IsVersionGreaterThanOrEqual(std::string_view a, std::string_view b);
bool IsVersionLessThanOrEqual(std::string_view a, std::string_view b);

/// Mixes `mixer`, repeated, into the source. Throws `std::invalid_argument` when it is empty.
std::string ScrambleBy(std::string_view source, std::string_view mixer);
/// Folds the characters beyond `size` into the first ones. Throws `std::invalid_argument` for a size of 0.
std::string ShrinkWithBlending(std::string_view source, size_t size);
/// Maps the characters whose codes lie strictly between the bounds.
std::string DoForAllCharsInRange(std::string_view source, int lower, int upper, const std::function<char(char)>& map);

}  // namespace zestivo::sdk::StringUtilities
