#pragma once

#include <chrono>

namespace zestivo {

using WallTime = std::chrono::system_clock::time_point;

/// The one source of all time in the game.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Monotonic, from an arbitrary start.
  virtual double Seconds() const = 0;
  virtual WallTime Wall() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  WallTime Wall() const override { return std::chrono::system_clock::now(); }
};

/// Moves only when told to, for replays and tests.
class SimulatedClock final : public Clock {
 public:
  void Advance(double seconds) { _seconds += seconds; }

  double Seconds() const override { return _seconds; }
  WallTime Wall() const override {
    return kStart + std::chrono::round<WallTime::duration>(std::chrono::duration<double>(_seconds));
  }

 private:
  static constexpr WallTime kStart = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);

  double _seconds = 0;
};

}  // namespace zestivo
