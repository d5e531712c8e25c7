#pragma once

#include "engine/core/log.h"
#include "engine/platform/rolling_file.h"

namespace zestivo {

/// While it lives, writes the log to a bounded file, each line with its time and level.
class LogFile {
 public:
  /// With `echo`, the lines go to standard error as well.
  LogFile(std::optional<std::filesystem::path> file, bool echo);

 private:
  RollingFile _file;
  Log::Listener _listener;
};

}  // namespace zestivo
