/*
 * Writes and reads files by names relative to a scratch folder, and can make that folder the
 * game's data folder.
 */
#include "tests/support/temporary_folder.h"

#include "engine/platform/files.h"
#include "engine/platform/paths.h"

namespace zestivo {

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view bytes) const {
  WriteFileAtomically(Path() / name, bytes);
  return Path() / name;
}

std::string TemporaryFolder::Read(const std::filesystem::path& name) const {
  return ReadFile(Path() / name).value_or("");
}

TemporaryDataFolder::TemporaryDataFolder() { Paths::SetDataFolder(Path()); }

// Clears the setting and does not put an earlier folder back, so these should not be nested.
TemporaryDataFolder::~TemporaryDataFolder() { Paths::SetDataFolder(std::nullopt); }

}  // namespace zestivo
