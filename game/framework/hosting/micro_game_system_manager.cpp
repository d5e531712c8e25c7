/*
 * Picks the offer for the present level, builds it and follows it to its end. The mini-game calls
 * `InstantiateMicroGame`, then `StartMicroGame`; the offer's own signals come back here, set or
 * clear the flag on the current mini-game, and are passed on as `MicroGameStarted` and
 * `MicroGameFinished`. `Initialize` must run before the first start, since it makes the lighting.
 */
#include "game/framework/hosting/micro_game_system_manager.h"

#include "game/framework/config/game_config.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/levels/level_manager.h"

namespace zestivo {

void MicroGameSystemManager::Initialize() { _lighting.emplace(GetNode()); }

// A remote order that arrives late can be shorter than the list of levels.
std::optional<MicroGameTypes> MicroGameSystemManager::MicroGameOfLevel(bool front) {
  const std::vector<int> numbers = front ? GameConfig::FrontMicroGameOrder() : GameConfig::EndMicroGameOrder();
  const int place = LevelManager::Session().ModdedLevelIndex;
  // Numbers count from 1, and 0 means none: with the order {0, 3}, place 1 gives the type of value
  // 2, while places 0 and 2 give nothing.
  if (place < 0 || place >= std::ssize(numbers) || numbers[place] <= 0) return std::nullopt;
  return MicroGameTypes{numbers[place] - 1};
}

bool MicroGameSystemManager::CheckMicroGameCanBeOpened(MiniGameTypes miniType, MicroGameTypes microType,
                                                       int itemIndex) const {
  return FindRecipe(microType) && MicroGameManager::CheckMicroGameCanBeOpened(miniType, itemIndex);
}

const MicroGameRecipe* MicroGameSystemManager::FindRecipe(std::optional<MicroGameTypes> type) const {
  // An empty `type` equals no recipe's, so a level without an offer ends in null too.
  const auto found =
      std::ranges::find_if(_microGames, [&](const MicroGameRecipe& recipe) { return recipe.type == type; });
  return found == _microGames.end() ? nullptr : &*found;
}

MicroGameManager& MicroGameSystemManager::InstantiateMicroGame(bool front) {
  const MicroGameRecipe* recipe = FindRecipe(MicroGameOfLevel(front));
  if (!recipe) throw std::out_of_range("This level has no micro-game");

  MicroGameManager& offer = recipe->Instantiate(GetNode());
  CurrentMicroGameManager = offer;
  offer.Started.Connect(this, &MicroGameSystemManager::OnStarted);
  offer.Finished.Connect(this, &MicroGameSystemManager::OnFinished);
  return offer;
}

void MicroGameSystemManager::StartMicroGame(MiniGameTypes miniType) {
  CurrentMicroGameManager->ActivateMicroGame(miniType);
  // Follows the activation, which may have replaced the offer's lighting with the mini-game's.
  _lighting->Apply(CurrentMicroGameManager->Lighting());
}

void MicroGameSystemManager::OnStarted() {
  MiniGameSystemManager::CurrentMiniGameManager->IsRewardedScreenActive = true;
  MicroGameStarted.Raise();
}

void MicroGameSystemManager::OnFinished() {
  MiniGameSystemManager::CurrentMiniGameManager->IsRewardedScreenActive = false;
  CurrentMicroGameManager->Finished.Disconnect(this, &MicroGameSystemManager::OnFinished);
  CurrentMicroGameManager->GetNode().Destroy();
  // Raised once the flag is clear and the offer is told to go, because the mini-game starts play
  // from this signal.
  MicroGameFinished.Raise();
}

}  // namespace zestivo
