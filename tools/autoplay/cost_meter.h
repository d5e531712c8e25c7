#pragma once

#include <utility>

#include "app/simulated_game.h"
#include "engine/core/object.h"
#include "tools/autoplay/level_report.h"

namespace zestivo::autoplay {

/// Runs the game's frames against the real clock. Make it before the game starts, so that it hears of a load first.
class CostMeter final : public Object {
 public:
  struct Settings {
    bool draws = false;
    /// Counts only the time that this thread computes: steadier on a busy machine, but blind to waiting.
    bool usesProcessorTime = false;
  };

  explicit CostMeter(Settings settings);

  /// Simulates one frame, and draws it if it is to.
  void RunFrame(SimulatedGame& game);
  /// The costs of all frames since the last call, except the latest one, which begins the next account. The process's
  /// first frame is the end of its start, which is measured on its own, and not a frame of play.
  LevelCosts TakeCosts() { return std::exchange(_costs, {}); }

 private:
  struct Frame {
    double updateMs = 0;
    /// Of the update, what went to making the art of coming levels.
    double warmUpMs = 0;
    std::optional<double> loadMs;  ///< Of the load so far, when the frame was part of one.
    std::optional<double> drawMs;
    RenderStats stats;
  };

  double NowMs() const;
  void OnLoadBegun();
  void Book(const Frame& frame);

  Settings _settings;
  LevelCosts _costs;
  std::optional<Frame> _latest;
  std::optional<double> _loadStartMs;
  std::optional<double> _unfinishedLoadMs;
  bool _hasBookedFirstFrame = false;
};

}  // namespace zestivo::autoplay
