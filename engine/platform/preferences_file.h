#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/core/value.h"
#include "engine/platform/background_job.h"
#include "engine/platform/save_failures.h"

namespace zestivo {

/// Keeps one table on disk as JSON, with a spare copy in "<name>.bak". Both are replaced atomically, off the frame.
class PreferencesFile {
 public:
  /// What is wrong with a table that parses, or nothing when it is fit to use.
  using Check = std::function<std::string(const Table&)>;

  explicit PreferencesFile(const std::filesystem::path& file, Check check = {});
  /// Waits for the disk, and gives a save that failed one more try.
  ~PreferencesFile();

  /// A damaged file, or one that fails the check, is set aside and the spare copy is used; with neither, the table is
  /// empty.
  Table Load();
  /// Returns at once. When the disk falls behind, only the newest table is written.
  void Save(Table values);
  /// Writes the newest table again when the last write failed, at most once a second.
  void RetryIfFailing();

 private:
  std::optional<Table> ReadOrSetAside(const std::filesystem::path& file);
  void WriteNewest();

  const std::filesystem::path _file;
  const std::filesystem::path _spare;
  const Check _check;
  std::mutex _mutex;
  Value _newest;
  SaveFailures _failures{"Progress"};
  /// A file that could be neither read nor set aside is never overwritten.
  bool _isReadOnly = false;
  BackgroundJob _writer;
};

}  // namespace zestivo
