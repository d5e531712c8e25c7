#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file operations. They block, work on any thread, and throw `std::system_error` when they fail.

namespace zestivo {

/// The file's bytes; none when there is no such file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step: after a crash or a power cut it holds either the old bytes or the new ones.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

void AppendToFile(const std::filesystem::path& file, std::string_view bytes);

/// Renames a damaged file to "<name>.damaged", with a number when that name is taken, and gives the new path.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

/// Creates the folder if need be, and tries whether files can be made in it. Never throws.
bool PrepareWritableFolder(const std::filesystem::path& folder);

}  // namespace zestivo
