#pragma once

#include <string>
#include <string_view>

namespace zestivo::sdk {

/// UTF-8 text as UTF-16 little-endian bytes, with no byte-order mark. Ill-formed input becomes U+FFFD.
std::string EncodeUtf16(std::string_view text);

/// UTF-16 little-endian bytes as UTF-8, unless a byte-order mark says big-endian or UTF-8. Half a surrogate pair
/// becomes U+FFFD, and half a code unit is a `FormatError`.
std::string DecodeUtf16(std::string_view bytes);

}  // namespace zestivo::sdk
