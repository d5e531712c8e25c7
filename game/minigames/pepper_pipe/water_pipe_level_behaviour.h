#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "game/minigames/pepper_pipe/pipe_cell_behaviour.h"

namespace zestivo::pepper_pipe {

/// One layout of the wall: its cells, which form a working pipeline in the template, and the eater at its tap.
class WaterPipeLevelBehaviour final : public Component {
 public:
  struct Settings {
    /// In the order in which the sauce runs through them, which is also the order the completion check scans.
    std::vector<Ref<PipeCellBehaviour>> allPipes;
    Ref<Animator> manEatingAnimator;
  };

  explicit WaterPipeLevelBehaviour(Settings settings) : _settings(std::move(settings)) {}

  void InitializeAndShuffleLevel(int shuffledPipeCount);
  /// With every cell in place, it also cues the eater.
  bool IsLevelCompleted();

  const std::vector<Ref<PipeCellBehaviour>>& AllPipes() const { return _settings.allPipes; }
  const std::vector<Ref<PipeCellBehaviour>>& ShuffledPipes() const { return _shuffledPipes; }

 private:
  static constexpr float kEaterCueDelay = 1;

  Settings _settings;
  std::vector<Ref<PipeCellBehaviour>> _shuffledPipes;
  Ref<PipeCellBehaviour> _currentPipe;
};

}  // namespace zestivo::pepper_pipe
