/*
 * Gives screen tests a running main scene and short ways to act on it. The constructor sets up the
 * bus, the bindings and the scene; StartGame then sends the events that end loading. After that,
 * tests find nodes by name, tap them and count the analytic events gathered since construction.
 */
#pragma once

#include "app/main_scene.h"
#include "engine/core/time.h"
#include "engine/input/pointer_router.h"
#include "engine/platform/reachability.h"
#include "engine/ui/ui.h"
#include "game/framework/config/game_config.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "sdk/core/function_binder.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/core/sdk_query.h"
#include "tests/support/engine_test.h"

namespace zestivo {

/// The real scene around a mini-game that does nothing, with the kit's bus but none of its services.
class ScreensTest : public EngineTest {
 protected:
  class BlankGame final : public MiniGameManager {
   public:
    explicit BlankGame(Camera& camera) : MiniGameManager({.camera = camera}) {}
  };

  // The order matters: the bus is initialised before it is used, and the listener and bindings are
  // in place before the scene is built, so what the scene sends or asks while being built is
  // already covered.
  ScreensTest() {
    sdk::QuorvelSDK::Init();
    sdk::QuorvelSDK::AddListener(sdk::events::kAnalyticEvent, sdk::DataCallback([this](const Value& event) {
                                   analytics.push_back(event.As<sdk::AnalyticEvent>());
                                 }));
    for (const auto key : {sdk::SDKQuery::RemoteConfig::GET_STRING, sdk::SDKQuery::RemoteConfig::GET_BOOL}) {
      // Answers with the default the caller passed in, so the scene runs without remote values.
      sdk::FunctionBinder::Bind(key, [](const Value&, const Value& fallback) { return fallback; });
    }
    Reachability::Override(true);
    const auto build = [](Node& root) -> MiniGameManager& {
      return root.Add<BlankGame>(root.AddChild("Camera").Add<Camera>());
    };
    BuildMainScene({.miniGames = {{.type = MiniGameTypes::SliceThePepper, .name = "Blank", .build = build}},
                    .levels = {.onlyLevel = LevelData{LevelIDs::Fa, MiniGameTypes::SliceThePepper}}});
  }

  /// Completes start-up and waits for the loading screen to go.
  void StartGame() {
    sdk::QuorvelSDK::SendSDKEvent(sdk::events::kTrackingAuthorizationResulted);
    sdk::QuorvelSDK::SendSDKEvent(sdk::events::kRemoteConfigCompleted);
    // The loading screen test finds the screen gone 1.85 seconds after both events, so 2 seconds
    // are enough.
    RunSeconds(2);
  }

  static MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static Node& Named(std::string_view name) { return *Ref<Node>(Scene::Root().FindDescendant(name)); }
  // Takes the parents into account: an active node under an inactive one is not shown.
  static bool IsShown(std::string_view name) { return Named(name).IsActiveInScene(); }
  static std::string TextOf(std::string_view name) { return Ref<Label>(Named(name).FindInTree<Label>())->Text(); }

  /// With a finger on its middle, whether or not it can be reached.
  void Tap(std::string_view name) { TapMiddleOf(Named(name)); }

  // Counts over the whole test, since the list is not cleared between steps.
  int CountSent(std::string_view name) const { return std::ranges::count(analytics, name, &sdk::AnalyticEvent::name); }

  // In the order sent, so back() is the latest event.
  std::vector<sdk::AnalyticEvent> analytics;
};

}  // namespace zestivo
