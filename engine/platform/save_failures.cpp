/*
 * Tracks whether saves are failing in an atomic flag, whose exchanges let only a change of state
 * be reported.
 */
#include "engine/platform/save_failures.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace zestivo {

void SaveFailures::Failed(const std::system_error& error) {
  // Stored before the early return, so each new failure also restarts the wait for the next try.
  _lastTry = Clock::now().time_since_epoch().count();
  if (_isFailing.exchange(true)) return;
  const char* reason = IsDiskFull(error.code()) ? " for lack of disk space" : "";
  const std::string message =
      fmt::format("{} cannot be saved{}, and will be tried again: {}", _what, reason, error.what());
  Log::Error(message);
  // The log may be on the same full disk, so the player hears it here too.
  std::fprintf(stderr, "%s: error: %s\n", program_invocation_short_name, message.c_str());
}

void SaveFailures::Succeeded() {
  if (_isFailing.exchange(false)) Log::Info(fmt::format("{} is saved again", _what));
}

bool SaveFailures::ShouldRetry() {
  if (!_isFailing) return false;
  const Clock::rep now = Clock::now().time_since_epoch().count();
  Clock::rep last = _lastTry;
  if (Clock::duration(now - last) < kRetryInterval) return false;
  // When two threads read the same last time, only the one that replaces it first gets true.
  return _lastTry.compare_exchange_strong(last, now);
}

}  // namespace zestivo
