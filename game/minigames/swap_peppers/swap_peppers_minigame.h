#pragma once

#include <vector>

#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/swap_peppers/swap_peppers_gameplay.h"

namespace zestivo::swap_peppers {

/// Peppers of three colours hang on ropes of those colours, mixed up. Dropping one pepper onto another swaps them, and
/// a pepper on a rope of its colour locks there. Once all are locked, the level is won.
class SwapPeppersMinigame final : public MiniGameManager {
 public:
  struct Settings {
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    std::vector<Ref<SwapPeppersGameplay>> levels;  ///< Inactive, under the manager.
    bool hideRestartButton = false;
    bool hasOwnKeyCollectionImplementation = false;
    bool hasOwnRestartSystem = false;
  };

  static constexpr int kScore = 100;
  static constexpr float kFinishDelay = 0.4f;

  explicit SwapPeppersMinigame(Settings settings);

  /// Scores, and finishes a moment later. Only the first call counts, and only it returns true.
  bool FinishMini();

  SwapPeppersGameplay& GamePlay() const { return *_gamePlay; }

  static inline Ref<SwapPeppersMinigame> Instance;

 private:
  void OnJustBeforeMiniGameActivated(int level) override;

  std::vector<Ref<SwapPeppersGameplay>> _levels;
  Ref<SwapPeppersGameplay> _gamePlay;
  bool _finished = false;
};

}  // namespace zestivo::swap_peppers
