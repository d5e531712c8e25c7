#include "app/start_up.h"

#include "app/main_scene.h"
#include "engine/platform/preferences.h"
#include "game/framework/config/rc_client_setup.h"
#include "game/framework/levels/in_game_analytics_provider.h"

namespace zestivo {

std::vector<LoadHook> StartUpList(const Options& options) {
  const auto protectProgress = [isTrial = options.IsTrial()] {
    if (isTrial) Preferences::StopSaving();
  };
  return {
      {LoadPhase::Registration, "Protect saved progress", protectProgress},
      {LoadPhase::Registration, "InGameAnalyticsProvider", InGameAnalyticsProvider::Register},
      {LoadPhase::BeforeScene, "RCClientSetup", RCClientSetup::OnInit},
      {LoadPhase::Scene, "Main scene", [content = SceneContent::For(options)] { BuildMainScene(content); }},
  };
}

}  // namespace zestivo
