#pragma once

#include <string>
#include <string_view>

namespace zestivo {

/// Each byte that does not belong to a whole sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace zestivo
