#pragma once

#include "tools/autoplay/chaos.h"
#include "tools/autoplay/cost_meter.h"
#include "tools/autoplay/photographer.h"
#include "tools/autoplay/pilot.h"

namespace zestivo::autoplay {

/// The whole game, playing itself level after level on a simulated clock. A process can hold only one.
class Playthrough {
 public:
  struct Settings {
    int framesPerSecond = 60;
    double chaosSeconds = 0;  ///< Of random input at each level's start, before the scripted player takes over.
    bool draws = false;
    bool usesProcessorTime = false;
    std::optional<std::filesystem::path> screenshots;
    std::optional<double> screenshotInterval;
    std::function<void()> beforeStart;  ///< As for `SimulatedGame`.
  };

  Playthrough(const Options& options, const Settings& settings);

  /// Plays the present level, the first one from start-up on. Nothing can follow a level that is stuck.
  /// Throws when the game never loads a level.
  LevelReport PlayLevel();

 private:
  void ReachFirstLevel();
  void RunFrame(const LevelWatch* level);
  void MakeInput();

  Settings _settings;
  double _frameSeconds;
  double _chaosSecondsLeft = 0;
  int _exceptionsReported;
  CostMeter _meter;
  SimulatedGame _game;
  Pilot _pilot;
  Chaos _chaos;
  std::optional<Photographer> _photographer;
};

}  // namespace zestivo::autoplay
