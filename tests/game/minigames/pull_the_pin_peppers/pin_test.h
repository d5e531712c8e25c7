#pragma once

#include "engine/physics/collider.h"
#include "game/minigames/pull_the_pin_peppers/pin.h"
#include "game/minigames/pull_the_pin_peppers/pin_mini_game_manager.h"
#include "game/minigames/pull_the_pin_peppers/template.h"
#include "tests/game/minigames/pull_the_pin_peppers/finger_test.h"

namespace zestivo::pull_the_pin_peppers {

/// The real game, run beside the host and not by it, so that it plays on after its finish.
class PinTest : public FingerTest {
 protected:
  PinTest() {
    Boot();
    RunSeconds(3);
  }

  void Play(int variant) {
    if (game) {
      game->DeActivateMiniGame();
      game->GetNode().Destroy();
    }
    game = dynamic_cast<PinMiniGameManager&>(Template().Instantiate(Scene::Root()));
    scores.clear();
    finishes.clear();
    game->Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    game->Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
    game->ActivateMiniGame(variant);
    pins = game->GetNode().FindAllInTree<Pin>();
    RunFrames();
  }

  /// By its ring, or by its shaft once the ring has left the screen.
  void Grab(const Pin& pin) {
    const Node& handle = pin.GetNode();
    Press(game->MiniGameCamera().WorldToScreen(pin.IsOut() ? handle.Get<Collider>().WorldBounds().Center()
                                                           : handle.Position()));
  }
  void Pull(const Pin& pin) {
    Grab(pin);
    Drag();
    Lift();
  }

  Ref<PinMiniGameManager> game;
  std::vector<Pin*> pins;
  std::vector<int> scores;
  std::vector<bool> finishes;
};

}  // namespace zestivo::pull_the_pin_peppers
