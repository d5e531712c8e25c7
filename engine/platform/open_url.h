#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zestivo {

/// What became of a page that `OpenUrl` handed to the desktop.
class UrlOpening {
 public:
  /// Whether the page is shown; empty while the desktop's opener is still at work. Cheap enough to ask every frame.
  std::optional<bool> IsShown() const;

 private:
  friend UrlOpening OpenUrl(const std::string& url);
  struct Opener;

  std::shared_ptr<Opener> _opener;
  bool _refused = true;
};

/// Shows an http or https address, or the `FileUrl` of a page under `assets/`, in the player's browser; anything else
/// is refused with a warning. It logs "Opening <url>". With no window on a desktop nothing opens.
UrlOpening OpenUrl(const std::string& url);

std::string FileUrl(const std::filesystem::path& file);

}  // namespace zestivo
