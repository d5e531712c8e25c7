/*
 * Collects lines in memory under a lock and lets a background job write them in batches. Append
 * never touches the disk; WritePending takes all that is waiting, and Write splits it at line
 * breaks between the current file and a fresh one.
 */
#include "engine/platform/rolling_file.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace zestivo {
namespace {

namespace fs = std::filesystem;

/// Bounds the memory that a stalled disk can cost.
constexpr size_t kMaxPendingBytes = 4 << 20;

/// The length of the whole lines at the start of `lines` that fit into `room`.
size_t FittingLength(std::string_view lines, size_t room) {
  // For "ab\ncdef\n" and a room of 5, the last break within reach is at 2, so the length is 3.
  const size_t lastBreak = lines.substr(0, room).rfind('\n');
  return lastBreak == lines.npos ? 0 : lastBreak + 1;
}

}  // namespace

RollingFile::RollingFile(std::optional<fs::path> file, size_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes), _writer([this] { WritePending(); }) {}

void RollingFile::Append(std::string_view line) {
  if (!_file) return;
  {
    const std::scoped_lock lock(_mutex);
    if (_pending.size() >= kMaxPendingBytes) return;
    // Cutting to one byte under the limit leaves room for the break, so any line fits into an
    // empty file and the loop in Write can end.
    _pending.append(line.substr(0, _maxBytes - 1)).push_back('\n');
  }
  _writer.Request();
}

void RollingFile::WritePending() {
  std::string lines;
  {
    const std::scoped_lock lock(_mutex);
    lines.swap(_pending);
  }
  try {
    const bool written = Write(lines);
    // Only the first batch of a run of dropped ones warns; a batch that is written ends the run.
    if (!written && !std::exchange(_isDropping, true)) {
      Log::Warning(fmt::format("The disk is almost full, so lines for {} are dropped", _file->string()));
    }
    _isDropping = !written;
  } catch (const std::system_error& error) {
    if (!std::exchange(_hasWarned, true)) Log::Warning(error.what());
  }
}

bool RollingFile::Write(std::string_view lines) const {
  const fs::path folder = fs::absolute(*_file).parent_path();
  fs::create_directories(folder);
  const std::optional<uint64_t> free = FreeBytes(folder);
  if (free && *free < lines.size() + kSpaceKeptFree) return false;
  while (!lines.empty()) {
    // The cap keeps the subtraction below from wrapping when the file is already over the limit.
    const size_t used = fs::exists(*_file) ? std::min<size_t>(fs::file_size(*_file), _maxBytes) : 0;
    const size_t length = FittingLength(lines, _maxBytes - used);
    if (length == 0) {
      // With a limit of 100, 80 used and a line of 30, nothing fits; after the rename, the next
      // round finds no file and has the full 100.
      fs::rename(*_file, _file->string() + ".old");
    } else {
      AppendToFile(*_file, lines.substr(0, length));
      lines.remove_prefix(length);
    }
  }
  return true;
}

}  // namespace zestivo
