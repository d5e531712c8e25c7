#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/core/value.h"
#include "engine/platform/background_job.h"

namespace zestivo {

/// Keeps one table on disk as JSON, with a spare copy in "<name>.bak". Both are replaced atomically, off the frame.
class PreferencesFile {
 public:
  explicit PreferencesFile(const std::filesystem::path& file);
  /// Waits for the disk, and gives a save that failed one more try.
  ~PreferencesFile();

  /// A damaged file is set aside and the spare copy is used; with neither, the table is empty.
  Table Load();
  /// Returns at once. When the disk falls behind, only the newest table is written.
  void Save(Table values);

 private:
  std::optional<Table> ReadOrSetAside(const std::filesystem::path& file);
  void WriteNewest();

  const std::filesystem::path _file;
  const std::filesystem::path _spare;
  std::mutex _mutex;
  Value _newest;
  bool _isFailing = false;
  /// A file that could be neither read nor set aside is never overwritten.
  bool _isReadOnly = false;
  BackgroundJob _writer;
};

}  // namespace zestivo
