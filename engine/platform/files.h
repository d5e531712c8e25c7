#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file operations. They block, work on any thread, and throw `std::system_error` when they fail.

namespace zestivo {

/// Whether the last part of a path may be a symbolic link.
enum class Links { Follow, Refuse };

/// More than any file that the game reads: a larger one is taken for damaged.
inline constexpr size_t kMaxReadBytes = 4 << 20;

/// The file's bytes; none when there is no such file. Anything but a regular file of at most `maxBytes` (a folder, a
/// FIFO, a device, or a link where links are refused) throws as a damaged file does, without waiting for a writer.
std::optional<std::string> ReadFile(const std::filesystem::path& file, Links links = Links::Follow,
                                    size_t maxBytes = kMaxReadBytes);

/// Replaces the file in one step: after a crash or a power cut it holds either the old bytes or the new ones. The bytes
/// go first to a new file of a fresh name, so a link planted beside the file is never followed.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

void AppendToFile(const std::filesystem::path& file, std::string_view bytes);

/// Renames a damaged file to "<name>.damaged", with a number when that name is taken, and gives the new path.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

/// Creates the folder if need be, and tries whether files can be made in it. Never throws.
bool PrepareWritableFolder(const std::filesystem::path& folder);

/// Keeps other processes out of a folder while it lives, by an advisory lock on the file "zestivo.lock" in it. The
/// lock goes with the process, however it ends, so a killed one keeps nobody out.
class FolderLock {
 public:
  /// Throws `std::runtime_error` when another process holds the lock. A folder in which the lock file can be neither
  /// made nor opened is not locked.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor = -1;
};

/// The bytes that the folder's file system still has for the game; none when it cannot tell. Never throws.
std::optional<uint64_t> FreeBytes(const std::filesystem::path& folder);

/// Whether the error is the disk's lack of space.
bool IsDiskFull(const std::error_code& error);

/// While one lives, the writes above fail as on a full disk and no space is free, in the whole process. For tests.
class SimulatedFullDisk {
 public:
  SimulatedFullDisk();
  SimulatedFullDisk(const SimulatedFullDisk&) = delete;
  SimulatedFullDisk& operator=(const SimulatedFullDisk&) = delete;
  ~SimulatedFullDisk();
};

}  // namespace zestivo
