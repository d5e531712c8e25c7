/*
 * Runs the game frame by frame, one level at a time. In each frame either the pilot or the chaos
 * makes the input, then the game runs under the cost meter, and then the photographer, if there is
 * one, looks at the result. The first call also runs the frames that lead up to the first session.
 */
#include "tools/autoplay/playthrough.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/framework/levels/level_manager.h"

namespace zestivo::autoplay {
namespace {

// The game, the finger and the chaos must not draw the same numbers from one seed.
constexpr uint64_t kPilotSalt = 0x70696C6F74;
constexpr uint64_t kChaosSalt = 0x6368616F73;

}  // namespace

// Members are built in the order of their declaration. The exception count is read before the game
// is built, so exceptions logged during its start count towards the first level, and `_chaos`
// comes after the `_game` it is given.
Playthrough::Playthrough(const Options& options, const Settings& settings)
    : _settings(settings),
      _frameSeconds(1.0 / settings.framesPerSecond),
      _exceptionsReported(Log::ExceptionCount()),
      _meter({.draws = settings.draws, .usesProcessorTime = settings.usesProcessorTime}),
      _game(options, {.framesPerSecond = settings.framesPerSecond,
                      .graphics = settings.draws || settings.screenshots,
                      .beforeStart = settings.beforeStart}),
      _pilot(options.seed.value_or(0) ^ kPilotSalt),
      _chaos(_game, options.seed.value_or(0) ^ kChaosSalt) {
  if (settings.screenshots) {
    _photographer.emplace(_game.GetRenderer(),
                          Photographer::Settings{*settings.screenshots, settings.screenshotInterval});
  }
}

LevelReport Playthrough::PlayLevel() {
  if (!LevelManager::HasSession()) ReachFirstLevel();
  _chaosSecondsLeft = _settings.chaosSeconds;

  LevelWatch level;
  while (!level.IsOver()) {
    RunFrame(&level);
    level.Observe(_frameSeconds);
  }

  LevelReport report = level.Report();
  // The count runs on over the whole process, so each report takes the difference: with 5 reported
  // before and 7 now, it gets 2, and 7 becomes the new mark.
  report.exceptions = Log::ExceptionCount() - std::exchange(_exceptionsReported, Log::ExceptionCount());
  report.costs = _meter.TakeCosts();
  if (_photographer) _photographer->EndLevel(report);
  return report;
}

void Playthrough::ReachFirstLevel() {
  RunFrame(nullptr);
  Log::Info("The first frame is done");
  while (!LevelManager::HasSession()) {
    if (Time::UnscaledNow() > LevelWatch::kLimitSeconds) throw std::runtime_error("the game never loaded a level");
    RunFrame(nullptr);
  }
  // What went on behind the loading screen is not the first level's.
  _meter.TakeCosts();
}

void Playthrough::RunFrame(const LevelWatch* level) {
  MakeInput();
  _meter.RunFrame(_game);
  if (_photographer) _photographer->Observe(_frameSeconds, level);
}

void Playthrough::MakeInput() {
  // The chaos time runs down only in frames where chaos acts, so a loading screen does not use it
  // up. At 60 frames per second, half a second lasts about 30 such frames.
  if (_chaosSecondsLeft <= 0 || IsLoadingScreenUp()) {
    _chaos.Stop();
    _pilot.Act();
  } else {
    _pilot.KeepHandsOff();
    _chaos.Act(_frameSeconds);
    _chaosSecondsLeft -= _frameSeconds;
  }
}

}  // namespace zestivo::autoplay
