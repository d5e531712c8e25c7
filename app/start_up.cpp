#include "app/start_up.h"

#include "app/main_scene.h"
#include "engine/platform/preferences.h"
#include "game/framework/config/rc_client_setup.h"
#include "game/framework/levels/in_game_analytics_provider.h"
#include "sdk/backends/local/local_backends.h"
#include "sdk/services/kit_start_up.h"

namespace zestivo {

std::vector<LoadHook> StartUpList(const Options& options) {
  const auto protectProgress = [isTrial = options.IsTrial()] {
    if (isTrial) Preferences::StopSaving();
  };
  const auto makeBackends = [settings = sdk::LocalSettings::Load(options.ServicesFile()),
                             remoteConfig = options.RemoteConfigFile()] {
    return sdk::MakeLocalBackends(settings, remoteConfig);
  };
  const LoadHook game[] = {
      {LoadPhase::Registration, "Protect saved progress", protectProgress},
      {LoadPhase::Registration, "InGameAnalyticsProvider", InGameAnalyticsProvider::Register},
      {LoadPhase::BeforeScene, "RCClientSetup", RCClientSetup::OnInit},
      {LoadPhase::Scene, "Main scene", [content = SceneContent::For(options)] { BuildMainScene(content); }},
  };
  std::vector<LoadHook> hooks = sdk::KitStartUpList(makeBackends);
  hooks.insert(hooks.end(), std::begin(game), std::end(game));
  return hooks;
}

}  // namespace zestivo
