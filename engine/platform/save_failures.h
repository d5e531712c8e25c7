#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <system_error>

namespace zestivo {

/// What a file that keeps the player's data says when its saves fail: once in the log and once on standard error while
/// they go on failing, and once in the log when one succeeds again. It also paces the tries that are made only because
/// the last one failed. Any thread.
class SaveFailures {
 public:
  static constexpr std::chrono::seconds kRetryInterval{1};

  /// `what` names the data at the start of the messages, such as "Progress".
  explicit SaveFailures(std::string what) : _what(std::move(what)) {}

  void Failed(const std::system_error& error);
  void Succeeded();

  bool IsFailing() const { return _isFailing; }
  /// True, at most once an interval, while saves are failing.
  bool ShouldRetry();

 private:
  using Clock = std::chrono::steady_clock;

  const std::string _what;
  std::atomic<bool> _isFailing = false;
  std::atomic<Clock::rep> _lastTry = 0;
};

}  // namespace zestivo
