#pragma once

#include "app/scene_content.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/game/test_game.h"

namespace zestivo {

/// The real scene and interface around test games, with the kit's core and none of its services: the test plays remote
/// configuration and ads itself. Change `remote` and `content`, then call `Boot`.
class FrameworkTest : public EngineTest {
 protected:
  FrameworkTest();

  /// Builds the scene and completes remote configuration, which loads the first level.
  void Boot();
  /// Boots with one real game, the real offers and that order.
  void Boot(MiniGameTemplate game, std::string_view order);
  void BuildScene();
  void CompleteRemoteConfig();
  /// Sets the remote "LevelOrder" from entries such as "Fa 1Jb".
  void SetOrder(std::string_view entries);

  static const LevelManager::SessionData& Session() { return LevelManager::Session(); }
  static TestGame& Game() { return dynamic_cast<TestGame&>(*MiniGameSystemManager::CurrentMiniGameManager); }
  /// Finishes the running game and waits for the next level to load.
  void FinishLevel(bool won = true);
  /// Fails the test when the condition still does not hold after ten seconds.
  void RunUntil(const std::function<bool()>& condition);
  static void SendRewardedResult(const std::string& placement, bool success);
  /// Taps "No Thanks" on the real offer that is up.
  static void DeclineOffer();

  /// Each value has the exact type that its reader asks for.
  Table remote;
  /// Fa to Fc, Ha to Hc and Ja to Jc. The last kind has tools, and there is a `Sashimi` offer.
  SceneContent content;

  bool isRewardedAdReady = true;
  std::vector<std::string> rewardedRequests;
  int interstitialRequests = 0;

 private:
  void BindServices();
};

}  // namespace zestivo
