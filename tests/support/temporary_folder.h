#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/scratch_folder.h"

namespace zestivo {

/// A scratch folder with short ways to put files in and read them back.
class TemporaryFolder : public ScratchFolder {
 public:
  std::filesystem::path operator/(const std::filesystem::path& name) const { return Path() / name; }

  /// Gives the file's path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;
  /// Empty for a missing file.
  std::string Read(const std::filesystem::path& name) const;
};

/// A temporary folder that is the game's data folder while it lives.
class TemporaryDataFolder : public TemporaryFolder {
 public:
  TemporaryDataFolder();
  ~TemporaryDataFolder();
};

}  // namespace zestivo
