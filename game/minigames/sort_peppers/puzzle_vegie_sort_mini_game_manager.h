#pragma once

#include "game/framework/hosting/mini_game_manager.h"
#include "game/minigames/sort_peppers/puzzle_vegie_sort_controller.h"

namespace zestivo::sort_peppers {

/// Vegetables lie mixed up in crates of four places. They are carried from place to place until every crate holds
/// four of one kind or stays empty, and then they are taken away.
class PuzzleVegieSortMiniGameManager final : public MiniGameManager {
 public:
  explicit PuzzleVegieSortMiniGameManager(Camera& camera) : MiniGameManager({.camera = camera}) {}

  void SetController(PuzzleVegieSortController& controller) { _controller = controller; }
  PuzzleVegieSortController& Controller() const { return *_controller; }

 private:
  void OnJustBeforeMiniGameActivated(int level) override { _levelIndex = level; }
  void OnJustAfterMiniGameActivated() override { _controller->Init(_levelIndex); }

  Ref<PuzzleVegieSortController> _controller;
  int _levelIndex = 0;
};

}  // namespace zestivo::sort_peppers
