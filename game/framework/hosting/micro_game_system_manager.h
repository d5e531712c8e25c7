#pragma once

#include "game/framework/hosting/micro_game_manager.h"

namespace zestivo {

/// Hosts the offer that a mini-game asks for before play starts.
class MicroGameSystemManager final : public Component {
 public:
  struct Settings {
    std::vector<MicroGameRecipe> microGames;  ///< Of several for one kind, the first is shown.
  };

  explicit MicroGameSystemManager(Settings settings) : _microGames(std::move(settings.microGames)) {}

  void Initialize();
  /// The kind that the order puts in front of the present level, or at its end.
  static std::optional<MicroGameTypes> MicroGameOfLevel(bool front);
  /// False too for a kind that has no recipe.
  bool CheckMicroGameCanBeOpened(MiniGameTypes miniType, MicroGameTypes microType, int itemIndex) const;
  /// Throws `std::out_of_range` when the level has no such micro-game.
  MicroGameManager& InstantiateMicroGame(bool front);
  void StartMicroGame(MiniGameTypes miniType);

  /// The offer that is shown; dead once it has closed.
  Ref<MicroGameManager> CurrentMicroGameManager;
  Signal<> MicroGameStarted;
  Signal<> MicroGameFinished;

 private:
  const MicroGameRecipe* FindRecipe(std::optional<MicroGameTypes> type) const;
  void OnStarted();
  void OnFinished();

  std::vector<MicroGameRecipe> _microGames;
  std::optional<SceneLighting> _lighting;
};

}  // namespace zestivo
