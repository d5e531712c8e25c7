#pragma once

#include <mutex>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/value.h"
#include "engine/platform/rolling_file.h"

namespace zestivo::sdk {

/// What a local back end would have sent: JSON lines in a bounded file, "journals/<name>.jsonl" in the data folder.
/// Until it is opened nothing is recorded: the first entries wait in memory, and are lost if it never is.
class Journal : public Object {
 public:
  static constexpr size_t kMaxWaiting = 500;

  explicit Journal(std::string_view name);

  void Open();
  /// The entry begins with the time, in milliseconds since 1970, and the type. Any thread may write.
  void Write(std::string_view type, const Table& content = {});

 private:
  void Flush() { _file.Flush(); }

  RollingFile _file;
  std::mutex _mutex;
  std::vector<std::string> _waiting;
  bool _isOpen = false;
};

}  // namespace zestivo::sdk
