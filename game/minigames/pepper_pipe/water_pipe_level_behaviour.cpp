/*
 * Prepares one layout for play and tells when it is solved, by asking its cells for their state.
 */
#include "game/minigames/pepper_pipe/water_pipe_level_behaviour.h"

#include "engine/animation/tween.h"
#include "game/framework/utilities/extensions.h"
#include "game/minigames/pepper_pipe/water_pipe_minigame_manager.h"

namespace zestivo::pepper_pipe {

void WaterPipeLevelBehaviour::InitializeAndShuffleLevel(int shuffledPipeCount) {
  // Every cell records its solved angle before any is turned, since the shuffle steps back from
  // that angle.
  for (const Ref<PipeCellBehaviour>& pipe : _settings.allPipes) pipe->Initialize();
  const auto shuffled = Extensions::GetRandomElements(_settings.allPipes, shuffledPipeCount);
  _shuffledPipes.insert(_shuffledPipes.end(), shuffled.begin(), shuffled.end());
  for (const Ref<PipeCellBehaviour>& pipe : _shuffledPipes) pipe->SetShuffledEuler();
}

bool WaterPipeLevelBehaviour::IsLevelCompleted() {
  for (const Ref<PipeCellBehaviour>& pipe : _settings.allPipes) {
    _currentPipe = pipe;
    // The first cell out of place ends the scan, so the cue below needs all of them right.
    if (!pipe->IsAngleCorrect) return false;
  }
  // The animator is captured by copy and tested when the second is over, so the callback does not
  // reach through this component.
  Tween::After(kEaterCueDelay, [animator = _settings.manEatingAnimator] {
    if (animator) animator->SetTrigger(WaterPipeMinigameManager::kLevelCompleted);
  });
  return true;
}

}  // namespace zestivo::pepper_pipe
