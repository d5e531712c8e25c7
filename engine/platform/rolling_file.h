#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/background_job.h"

namespace zestivo {

/// A bounded, append-only file of lines, written off the frame. A full file becomes "<name>.old", replacing the one
/// before. Any thread may append. Lines that cannot be written are dropped, with one warning. So that the player's
/// progress can still be saved, lines are dropped too while the disk has little room left.
class RollingFile {
 public:
  static constexpr size_t kDefaultMaxBytes = 1 << 20;
  /// The free space that these files never take.
  static constexpr uint64_t kSpaceKeptFree = 256 << 10;

  /// Without a path it keeps nothing. The file and its folder are made with the first line.
  explicit RollingFile(std::optional<std::filesystem::path> file, size_t maxBytes = kDefaultMaxBytes);

  /// Adds the line break.
  void Append(std::string_view line);
  /// Waits until every line is in the file, as destruction does.
  void Flush() { _writer.WaitUntilIdle(); }

 private:
  void WritePending();
  /// False when the lines were dropped for lack of space.
  bool Write(std::string_view lines) const;

  const std::optional<std::filesystem::path> _file;
  const size_t _maxBytes;
  std::mutex _mutex;
  std::string _pending;
  bool _hasWarned = false;
  bool _isDropping = false;
  BackgroundJob _writer;
};

}  // namespace zestivo
