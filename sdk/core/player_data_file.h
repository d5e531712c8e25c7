#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/core/value.h"
#include "engine/platform/background_job.h"
#include "engine/platform/save_failures.h"

namespace zestivo::sdk {

/// A table that is kept in a file as one JSON object in UTF-16, and written off the frame.
class PlayerDataFile {
 public:
  /// A file that does not parse, or is no regular file of a sane size, is set aside. Without a path the table lives in
  /// memory.
  explicit PlayerDataFile(std::optional<std::filesystem::path> path);

  std::optional<Value> Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  /// Returns at once. One write at a time replaces the file with the table as it is then, so of the requests that
  /// have to wait only the newest is served.
  void RequestWrite();
  /// Writes again when the last write failed, at most once a second.
  void RetryIfFailing();
  void WaitForWrites() { _writer.WaitUntilIdle(); }
  /// Empties the table, deletes the file and writes no more.
  void Erase();

 private:
  void Read();
  void Write();

  const std::optional<std::filesystem::path> _path;
  bool _isWritable;
  SaveFailures _failures{"The player's data"};
  mutable std::mutex _dataMutex;
  Table _data;
  BackgroundJob _writer{[this] { Write(); }};
};

}  // namespace zestivo::sdk
