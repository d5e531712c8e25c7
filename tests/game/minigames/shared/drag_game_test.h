#pragma once

#include "engine/core/errors.h"
#include "game/framework/hosting/mini_game_template.h"
#include "game/minigames/shared/drag_tool/drag_tool_input.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {

/// A real drag-tool game in the real host, with its adapter worked by hand.
class DragGameTest : public FrameworkTest {
 protected:
  void Play(const MiniGameTemplate& recipe, int variant = 0) {
    content.miniGames = {recipe};
    SetOrder(NameOf(LevelIdOf(recipe.type, variant)));
    Boot();
    RunFrames(2);
    game = MiniGameSystemManager::CurrentMiniGameManager;
    game->Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    game->Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
  }

  /// The first of its kind on an active node.
  template <class T>
  T& Shown() const {
    for (T* found : game->GetNode().FindAllInTree<T>()) {
      if (found->GetNode().IsActiveInScene()) return *found;
    }
    throw NullError("The game has no such component");
  }

  void Press() { Shown<DragToolInput>().OnSelected.Raise(); }
  void Drag(Vec2 delta) { Shown<DragToolInput>().OnDrag.Raise({.delta = delta}); }
  void Release() { Shown<DragToolInput>().OnReleased.Raise(); }

  Ref<MiniGameManager> game;
  std::vector<int> scores;
  std::vector<bool> finishes;
};

}  // namespace zestivo
