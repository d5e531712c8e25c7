#include "engine/platform/open_url.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/paths.h"

namespace zestivo {
namespace {

// The desktop hands other addresses to whatever program claims them.
bool IsPage(const std::string& url) {
  if (url.starts_with("https://") || url.starts_with("http://")) return true;
  if (!url.starts_with(FileUrl(Paths::Asset("")))) return false;
  const std::string_view name = std::string_view(url).substr(FileUrl(Paths::Asset("")).size());
  return name.find("..") == name.npos && name.find('%') == name.npos;
}

bool HasDesktop() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

void OpenUrl(const std::string& url) {
  if (!IsPage(url)) return Log::Warning(fmt::format("Refused to open {}", url));
  Log::Info(fmt::format("Opening {}", url));
  if (HasDesktop() && SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(fmt::format("Cannot open the browser: {}", SDL_GetError()));
  }
}

std::string FileUrl(const std::filesystem::path& file) {
  constexpr std::string_view kPlainMarks = "/-._~";
  std::string url = "file://";
  for (const unsigned char byte : std::filesystem::absolute(file).string()) {
    const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || kPlainMarks.find(byte) != kPlainMarks.npos;
    url += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return url;
}

}  // namespace zestivo
