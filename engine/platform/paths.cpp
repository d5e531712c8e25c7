/*
 * Turns names into paths under two roots. Asset and Config share the folder of shipped files,
 * which is searched for once, and CheckAssets tests the built-in asset names through Asset. Data
 * uses a folder that is unset until SetDataFolder supplies one; DefaultDataFolder only proposes
 * such a folder and sets nothing.
 */
#include "engine/platform/paths.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/platform/build_info.h"

namespace zestivo {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> dataFolder;

/// The folder that holds `assets/` and `config/`: the program's own, the one above it, or the one it was built from.
fs::path FindShippedFiles() {
  std::error_code ignored;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  for (const fs::path& folder : {programFolder, programFolder.parent_path()}) {
    // Both folders must be there. For a program in /opt/game/bin, that folder is tried first and
    // then /opt/game.
    if (fs::is_directory(folder / "assets", ignored) && fs::is_directory(folder / "config", ignored)) return folder;
  }
  return BuildInfo::SourceFolder();
}

const fs::path& ShippedFiles() {
  // The search runs on the first call only, so later calls cost no disk access.
  static const fs::path folder = FindShippedFiles();
  return folder;
}

std::optional<fs::path> FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // An empty or relative value counts as unset, so the caller moves on to its next choice.
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

}  // namespace

fs::path Paths::Asset(const fs::path& name) { return ShippedFiles() / "assets" / name; }

fs::path Paths::Config(const fs::path& name) { return ShippedFiles() / "config" / name; }

void Paths::CheckAssets() {
  for (const std::string_view name : BuildInfo::Assets()) {
    if (!fs::is_regular_file(Asset(name))) throw std::runtime_error("An asset is missing: " + Asset(name).string());
  }
}

std::optional<fs::path> Paths::Data(const fs::path& name) {
  if (!dataFolder) return std::nullopt;
  return *dataFolder / name;
}

void Paths::SetDataFolder(std::optional<fs::path> folder) { dataFolder = std::move(folder); }

std::optional<fs::path> Paths::DefaultDataFolder() {
  if (const auto shared = FolderFromEnvironment("XDG_DATA_HOME")) return *shared / "zestivo";
  if (const auto home = FolderFromEnvironment("HOME")) return *home / ".local/share/zestivo";
  return std::nullopt;
}

}  // namespace zestivo
