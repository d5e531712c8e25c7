#pragma once

#include <string>
#include <string_view>

namespace zestivo::console {

/// The SHA-256 digest of the bytes of `text`, as 64 lowercase hexadecimal digits. Throws when the digest fails.
std::string Sha256(std::string_view text);

}  // namespace zestivo::console
