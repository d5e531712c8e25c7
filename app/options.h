#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zestivo {

struct PixelSize {
  int width = 0;
  int height = 0;
};

/// What the command line asks for. The defaults suit a test: no data folder, and the shipped configuration.
struct Options {
  std::optional<std::filesystem::path> dataFolder;
  std::optional<PixelSize> size;
  std::optional<uint64_t> seed;
  bool verbose = false;
  /// These two replace the files shipped in `config/`.
  std::optional<std::filesystem::path> remoteConfig;
  std::optional<std::filesystem::path> services;
  std::optional<int> level;  ///< As the player counts, from 1.
  std::optional<std::string> game;
  int variant = 0;
  /// Only the tools set these two, to measure what the games cost.
  std::vector<std::string> gamesLeftOut;  ///< Shipped games, by name, that are not in the build.
  bool warmsUp = true;                    ///< Off, each game makes what it needs as its level is built.

  std::filesystem::path RemoteConfigFile() const;
  std::filesystem::path ServicesFile() const;
  /// A level is being tried out, so saved progress must not change.
  bool IsTrial() const { return level || game; }
};

}  // namespace zestivo
