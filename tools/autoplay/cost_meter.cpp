#include "tools/autoplay/cost_meter.h"

#include <ctime>

#include "game/framework/hosting/warm_up_queue.h"
#include "game/framework/levels/level_manager.h"

namespace zestivo::autoplay {

CostMeter::CostMeter(Settings settings) : _settings(settings) {
  LevelManager::LevelDataLoaded.Connect(this, &CostMeter::OnLoadBegun);
}

void CostMeter::RunFrame(SimulatedGame& game) {
  if (_latest) Book(*_latest);
  const double start = NowMs();
  const double warmedUp = WarmUpQueue::MillisecondsWorked();
  game.RunFrame();
  const double simulated = NowMs();

  Frame& frame =
      _latest.emplace(Frame{.updateMs = simulated - start, .warmUpMs = WarmUpQueue::MillisecondsWorked() - warmedUp});
  // The start hooks and the first physics step of a level come in the frame after its load. What a load warms up is
  // the coming game's art, which the loading screen or the level before would have made.
  if (_unfinishedLoadMs) frame.loadMs = *std::exchange(_unfinishedLoadMs, {}) + frame.updateMs - frame.warmUpMs;
  if (_loadStartMs) {
    frame.loadMs = _unfinishedLoadMs = simulated - *std::exchange(_loadStartMs, {}) - frame.warmUpMs;
  }
  if (!_settings.draws) return;

  game.GetRenderer().DrawFrame();
  game.GetRenderer().Finish();
  frame.drawMs = NowMs() - simulated;
  frame.stats = game.GetRenderer().Stats();
}

void CostMeter::Book(const Frame& frame) {
  const bool isFirst = !std::exchange(_hasBookedFirstFrame, true);
  _costs.warmUpMs += frame.warmUpMs;
  if (frame.loadMs) {
    _costs.loadMs = std::max(_costs.loadMs, *frame.loadMs);
  } else {
    _costs.updateMs.push_back(static_cast<float>(frame.updateMs - frame.warmUpMs));
    if (frame.drawMs && !isFirst) _costs.frameMs.push_back(static_cast<float>(frame.updateMs + *frame.drawMs));
  }
  _costs.drawCallsMax = std::max(_costs.drawCallsMax, frame.stats.drawCalls);
  _costs.trianglesMax = std::max(_costs.trianglesMax, frame.stats.triangles);
}

double CostMeter::NowMs() const {
  timespec now{};
  clock_gettime(_settings.usesProcessorTime ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void CostMeter::OnLoadBegun() {
  if (!_loadStartMs) _loadStartMs = NowMs();
}

}  // namespace zestivo::autoplay
