#pragma once

#include "engine/scene/template.h"
#include "game/minigames/fly_board_river/flyboard_game_controller.h"
#include "game/minigames/shared/second_chance.h"

namespace zestivo::fly_board_river {

/// Hosts the ride. Each level is a river of its own, built under the manager before play begins.
class FlyboardMiniGameManager final : public MiniGameManager {
 public:
  using Rides = std::vector<zestivo::Template<Node>>;

  struct Settings {
    Ref<FlyboardGameController> controller;
    /// One for each level index.
    Rides rides;
  };

  explicit FlyboardMiniGameManager(Settings settings);

  FlyboardGameController& Controller() const { return *_controller; }
  int LevelIndexPlayed() const { return _levelIndex; }
  const Rides& RideTemplates() const { return _rides; }

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override { _controller->Init(_levelIndex); }
  void OnJustBeforeMiniGameDeActivated() override { _secondChance.StopListening(); }

  Ref<FlyboardGameController> _controller;
  Rides _rides;
  int _levelIndex = 0;
  // Nothing here opens the popup; were it shown, declining would lose the level, and there is no ad to watch.
  SecondChance _secondChance{*this, std::nullopt};
};

}  // namespace zestivo::fly_board_river
