#pragma once

#include <filesystem>
#include <string>

namespace zestivo {

/// Shows an http or https address, or the `FileUrl` of a page under `assets/`, in the player's browser; anything else
/// is refused with a warning. It logs "Opening <url>", and with no window on a desktop that is all it does.
void OpenUrl(const std::string& url);

std::string FileUrl(const std::filesystem::path& file);

}  // namespace zestivo
