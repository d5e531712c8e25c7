#pragma once

#include <filesystem>
#include <optional>

namespace zestivo {

/// Where the game's files are, whatever the working folder is.
class Paths {
 public:
  /// A shipped file under `assets/`.
  static std::filesystem::path Asset(const std::filesystem::path& name);
  /// A shipped file under `config/`.
  static std::filesystem::path Config(const std::filesystem::path& name);

  /// Throws, naming it, when an asset that the game was built with is missing.
  static void CheckAssets();

  /// A file in the data folder. Without a data folder there is none, and nothing is kept.
  static std::optional<std::filesystem::path> Data(const std::filesystem::path& name);
  /// Preferences use the folder that was set when the engine started.
  static void SetDataFolder(std::optional<std::filesystem::path> folder);
  /// The game's folder in the user's XDG data folder; none for a user without a home.
  static std::optional<std::filesystem::path> DefaultDataFolder();
};

}  // namespace zestivo
