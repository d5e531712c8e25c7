/*
 * Builds the main scene as one tree of nodes. The interface comes first, then the managers under a
 * node of their own, then the GameManager, which receives the others through its Settings. The
 * levels, games and offers come from the SceneContent passed in. The root stays inactive until the
 * whole tree stands.
 */
#include "app/main_scene.h"

#include "engine/scene/scene.h"
#include "game/art/palette.h"
#include "game/art/textures.h"
#include "game/framework/display/resolution_optimizer.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/ad_unit_texture_manager.h"
#include "game/framework/hosting/micro_game_system_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/interface/rate_us_manager.h"
#include "game/framework/interface/tutorial_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/levels/connection_checker_manager.h"
#include "game/framework/levels/no_touch_interstitial_manager.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/ui/interface.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "sdk/services/ads/no_touch_interstitial_controller.h"

namespace zestivo {
namespace {

constexpr float kLowestResolutionRatio = 0.75f;

void AddBillboardPosters(Node& managers) {
  using enum AdUnitRatio;
  // One striped texture is shared by all four ratios, so a billboard of any of these shapes has a
  // picture.
  const TexturePtr poster = art::Stripes(art::kRed, art::kCream);
  managers.AddChild("AdUnits").Add<AdUnitTextureManager>(
      {.textures = {{Box, poster}, {Portrait, poster}, {Landscape, poster}, {WideLandscape, poster}}});
}

void AddNoTouchAds(Node& managers) {
  using Controller = sdk::NoTouchInterstitialController;
  Controller& controller = sdk::AddNoTouchInterstitial(managers);
  // The manager sits on the controller's own node and reaches it through the two bound methods.
  // The callbacks hold a plain pointer, so the controller has to live as long as they may be
  // called.
  controller.GetNode().Add<NoTouchInterstitialManager>(
      {.enable = {&controller, &Controller::Enable}, .disable = {&controller, &Controller::Disable}});
}

GameManager::Settings AddManagers(Node& managers, const SceneContent& content, const Interface& interface) {
  // A braced list is evaluated in the order written, so the managers are created from top to
  // bottom, each on its own child node. The UI manager is not created here but taken from the
  // interface.
  return {
      .assetsManager = managers.AddChild("Assets").Add<AssetsManager>(),
      .gameDataManager = managers.AddChild("GameData").Add<GameDataManager>(),
      .levelManager = managers.AddChild("Levels").Add<LevelManager>(content.levels),
      .uiManager = interface.uiManager,
      .connectionCheckerManager =
          managers.AddChild("Connection").Add<ConnectionCheckerManager>({interface.noConnectionPopup}),
      .miniGameSystemManager = managers.AddChild("MiniGames").Add<MiniGameSystemManager>({content.miniGames}),
      .microGameSystemManager = managers.AddChild("MicroGames").Add<MicroGameSystemManager>({content.microGames}),
      .rewardedKeysManager = managers.AddChild("Keys").Add<RewardedKeysManager>({interface.chestRoom}),
      .rateUsManager = managers.AddChild("RateUs").Add<RateUsManager>(),
      .tutorialManager = managers.AddChild("Tutorial").Add<TutorialManager>(),
      .rewardedObjectManager = managers.AddChild("Tools").Add<RewardedObjectManager>(),
  };
}

}  // namespace

void BuildMainScene(const SceneContent& content) {
  Node& scene = Scene::AddNode("Main", {.active = false});
  // Must precede the managers, because three of its parts are handed to them: the UI manager, the
  // popup for a lost connection and the chest room.
  const Interface interface = BuildInterface(scene);

  Node& managers = scene.AddChild("Managers");
  managers.AddChild("Resolution").Add<ResolutionOptimizer>({.minRatio = kLowestResolutionRatio});
  AddBillboardPosters(managers);
  AddNoTouchAds(managers);
  // Collects the finished managers before the GameManager's node exists, so that it is created
  // with its wiring complete.
  const GameManager::Settings wiring = AddManagers(managers, content, interface);

  // Last, because it may start the game inside its creation hook.
  scene.AddChild("GameManager").Add<GameManager>(wiring);
  // Switching the root on any earlier would activate a tree that is still being put together.
  scene.SetActive(true);
}

}  // namespace zestivo
