/*
 * Puts the UTC time and the level before each log message, appends the line to the rolling file
 * and, if asked, echoes it to standard error.
 */
#include "engine/platform/log_file.h"

#include <fmt/chrono.h>

#include <cstdio>

namespace zestivo {
namespace {

// Indexed by the value of LogLevel, so the order must match the enum's.
constexpr const char* kLevelNames[] = {"info", "warning", "error", "exception"};

std::string Stamped(LogLevel level, std::string_view message) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // The part within the second: 1,234,567 ms leaves 567.
  const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return fmt::format("{:%FT%T}.{:03}Z {}: {}", fmt::gmtime(system_clock::to_time_t(now)), millisecond,
                     kLevelNames[static_cast<int>(level)], message);
}

}  // namespace

LogFile::LogFile(std::optional<std::filesystem::path> file, bool echo)
    : _file(std::move(file)), _listener([this, echo](LogLevel level, std::string_view message) {
        const std::string line = Stamped(level, message);
        _file.Append(line);
        if (echo) std::fprintf(stderr, "%s\n", line.c_str());
      }) {}

}  // namespace zestivo
