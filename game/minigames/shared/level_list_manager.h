#pragma once

#include <stdexcept>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "game/framework/hosting/mini_game_manager.h"

namespace zestivo {

/// A mini-game that plays one of a list of layouts. `Level` is the component that a layout's template returns, or
/// `Node`. Call `InstantiateLevel` from `OnJustBeforeMiniGameActivated`, and `CompleteLevel` when the level is won.
template <class Level>
class LevelListManager : public MiniGameManager {
 public:
  using Levels = std::vector<Template<Level>>;

  Ref<Level> CurrentLevel;

 protected:
  LevelListManager(MiniGameTraits traits, Levels levels) : MiniGameManager(traits), _levels(std::move(levels)) {}

  /// Builds the layout under the manager. The index wraps around the list, which must not be empty.
  Level& InstantiateLevel(int levelIndex) {
    return InstantiateExactLevel(_levels.empty() ? levelIndex : levelIndex % static_cast<int>(_levels.size()));
  }

  /// Throws `std::out_of_range` when there is no such layout.
  Level& InstantiateExactLevel(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= static_cast<int>(_levels.size())) {
      throw std::out_of_range(GetNode().Name() + " has no level " + std::to_string(levelIndex));
    }
    const int rootIndex = GetNode().ChildCount();
    CurrentLevel = _levels[levelIndex].Instantiate(GetNode());
    GetNode().Child(rootIndex).SetActive(true);
    return *CurrentLevel;
  }

  /// Scores now and finishes after the delay. Only the first call counts, and only it returns true.
  bool CompleteLevel(int points, float finishDelay) {
    if (std::exchange(_completed, true)) return false;
    GainScore(points, FeedbackType::LargeFeedback);
    Tween::After(finishDelay, Delegate<>(this, [this] { FinishMiniGame(true); }));
    return true;
  }

 private:
  Levels _levels;
  bool _completed = false;
};

}  // namespace zestivo
