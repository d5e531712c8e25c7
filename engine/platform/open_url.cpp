#include "engine/platform/open_url.h"

#include <SDL.h>
#include <fmt/core.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <vector>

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

/// Openers that nobody asked about any more, to be reaped once they end.
std::vector<pid_t>& Orphans() {
  static std::vector<pid_t> orphans;
  return orphans;
}

void ReapOrphans() {
  std::erase_if(Orphans(), [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

/// The desktop's opener, with nothing to say on the game's terminal. -1 when it cannot be started.
pid_t StartOpener(const std::string& url) {
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", O_RDWR, 0);
  }
  std::string program = "xdg-open";
  std::string address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t process = -1;
  if (posix_spawnp(&process, program.c_str(), &quiet, nullptr, arguments, environ) != 0) process = -1;
  posix_spawn_file_actions_destroy(&quiet);
  return process;
}

}  // namespace

/// The opener answers by its exit: it ends with a failure when no program on the desktop takes the page.
struct UrlOpening::Opener {
  explicit Opener(pid_t process) : process(process) {
    if (process < 0) shown = false;
  }
  ~Opener() {
    if (!shown && process >= 0) Orphans().push_back(process);
  }

  pid_t process;
  std::optional<bool> shown;
};

std::optional<bool> UrlOpening::IsShown() const {
  if (_refused || !_opener) return false;
  Opener& opener = *_opener;
  if (opener.shown) return opener.shown;
  int status = 0;
  const pid_t ended = waitpid(opener.process, &status, WNOHANG);
  if (ended == 0) return std::nullopt;
  opener.shown = ended == opener.process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!*opener.shown) Log::Warning("No program on the desktop could show the page");
  return opener.shown;
}

UrlOpening OpenUrl(const std::string& url) {
  UrlOpening opening;
  if (!IsPage(url)) {
    Log::Warning(fmt::format("Refused to open {}", url));
    return opening;
  }
  Log::Info(fmt::format("Opening {}", url));
  ReapOrphans();
  opening._refused = false;
  opening._opener = std::make_shared<UrlOpening::Opener>(HasDesktop() ? StartOpener(url) : -1);
  return opening;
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
