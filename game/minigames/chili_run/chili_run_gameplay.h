#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/minigames/chili_run/chili_run_player_controller.h"

namespace zestivo::chili_run {

/// Lays out the level's track under itself and hands the runner its start.
class ChiliRunGameplay final : public Component {
 public:
  struct Settings {
    Ref<ChiliRunPlayerController> player;
    std::vector<zestivo::Template<Node>> levelArrangements;  ///< Never empty.
  };

  explicit ChiliRunGameplay(Settings settings)
      : _player(settings.player), _levelArrangements(std::move(settings.levelArrangements)) {}

  /// The index wraps round the arrangements.
  void InitializeGamePlay(int levelIndex);
  void FinishGame() { GameFinished.Raise(); }

  ChiliRunPlayerController& Player() const { return *_player; }
  Node* CurrentArrangement() const { return _currentArrangement.Get(); }

  /// When the runner has come to rest past the finish line.
  Signal<> GameFinished;

 private:
  Ref<ChiliRunPlayerController> _player;
  std::vector<zestivo::Template<Node>> _levelArrangements;
  Ref<Node> _currentArrangement;
};

}  // namespace zestivo::chili_run
