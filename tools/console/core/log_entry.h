#pragma once

#include <cstdint>
#include <string>

namespace zestivo::console {

/// The numbers index the logs panel's colours.
enum class LogType : uint8_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// Which log types are recorded, one bit per type. Replaced whole, so a logging thread reads it in one load.
using LogTypeSet = uint8_t;
inline constexpr LogTypeSet kAllLogTypes = 0b11111;
constexpr LogTypeSet Bit(LogType type) { return LogTypeSet(1u << static_cast<unsigned>(type)); }

struct LogEntry {
  LogType type = LogType::Log;
  std::string condition;
  std::string stackTrace;
};

}  // namespace zestivo::console
