/*
 * Puts the whole mini-game scene together. BuildFor sets up the camera, tent and showman first,
 * because the wheels need the showman, and then hands the wheels and buttons to the level manager
 * and the level to the game manager. The soft wheel is built at once with the next game's tools,
 * while mega wheels are passed on as build functions. WarmUp runs the same builders backstage and
 * destroys the result.
 */
#include "game/ui/rewards/wheel/template.h"

#include "engine/scene/scene.h"
#include "game/art/effects/celebration.h"
#include "game/art/scenery/stage.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/ui/rewards/wheel/views/buttons.h"
#include "game/ui/rewards/wheel/views/tent.h"
#include "game/ui/rewards/wheel/views/wheel_view.h"
#include "game/ui/rewards/wheel/wheel_of_fortune_manager.h"

namespace zestivo::wheel_of_fortune {

namespace {

constexpr art::Shot kShot{.from = {0, 8, -18.5f}, .at = {0, 3.7f, 0}, .fieldOfView = 38};

/// A game with a tool beyond the free one. One that has only item 1 offers it alone.
bool HasTools(const MiniGameTemplate& game) { return game.rewardedItems.size() >= 2; }

// The type is qualified because this namespace has a function called Template, which would hide
// it. The lambda keeps its own copy of the tools, as the caller's are gone once its loop moves on.
zestivo::Template<RewardedWheel> MegaWheel(Showman& showman, const Tools& tools) {
  const auto build = [showman = Ref(showman), tools](Node& root) -> RewardedWheel& {
    return BuildMegaWheel(root, *showman, tools);
  };
  return {"MegaWheel", build};
}

MiniGameManager& BuildFor(Node& root, const std::vector<MiniGameTemplate>& games, MiniGameTypes nextGame) {
  Camera& camera = art::AddCamera(root, kShot);
  AddTent(root);
  Showman& showman = AddShowman(root, camera);

  // Stays empty if the next game has fewer than two items, and the soft wheel then offers only
  // money.
  Tools nextTools;
  std::vector<RewardedWheelProperties> megaWheels;
  for (const MiniGameTemplate& game : games) {
    if (!HasTools(game)) continue;
    const Tools tools{game.type, game.rewardedItems};
    megaWheels.push_back({game.type, MegaWheel(showman, tools)});
    // The first entry of the next game wins; a later one of the same type leaves the tools alone.
    if (game.type == nextGame && nextTools.items.empty()) nextTools = tools;
  }

  Node& level = root.AddChild("Level");
  auto& wheels = level.Add<WheelOfFortuneLevelManager>({
      .softWheel = BuildSoftWheel(level.AddChild("SoftWheel"), showman, nextTools),
      .turnButton = AddTurnButton(level),
      .noThanksButton = AddNoThanksButton(level),
      .rewardedButton = AddRewardedButton(level),
      .rewardedWheelLevels = std::move(megaWheels),
      .defaultRewardedWheel = MegaWheel(showman, {}),
  });
  auto& game = root.Add<WheelOfFortuneManager>({.camera = camera, .currentLevel = wheels});
  // The showman and the camera both live under the same root as the game that raises this signal.
  game.OnBeginningFinished.Connect(showman, [&showman, &camera] {
    showman.Cheer();
    art::CelebrateWin(camera);
  });
  return game;
}

MiniGameManager& Build(Node& root) {
  return BuildFor(root, GameManager::MiniGameSystemManager().Templates(), WheelOfFortuneManager::NextMiniGame());
}

/// Every game's mega wheel, with the models of its tools, so that its prizes show from the wheel's first frame.
void WarmUp() {
  Node& rehearsal = Scene::Backstage().AddChild("Rehearsal");
  // With no games in the list this covers the scene and a soft wheel of money alone. The mega
  // wheels are built directly below, because BuildFor merely wraps their builders.
  BuildFor(rehearsal, {}, MiniGameTypes::WheelOfFortune);
  Showman& showman = *rehearsal.FindInTree<Showman>();
  BuildMegaWheel(rehearsal.AddChild("MegaWheel"), showman, {});
  for (const MiniGameTemplate& game : GameManager::MiniGameSystemManager().Templates()) {
    if (HasTools(game)) BuildMegaWheel(rehearsal.AddChild("MegaWheel"), showman, {game.type, game.rewardedItems});
  }
  // The rehearsal is needed only for what its building leaves loaded, so none of its nodes stay.
  rehearsal.Destroy();
}

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::WheelOfFortune,
          .name = "WheelOfFortune",
          .lighting = {.customSun = CustomSun{.euler = {36, 24, 0}}},
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::wheel_of_fortune
