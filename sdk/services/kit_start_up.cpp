#include "sdk/services/kit_start_up.h"

#include "sdk/core/core_start_up.h"
#include "sdk/services/ads/quorvel_mediation.h"
#include "sdk/services/analytics/in_game_analytics_provider.h"
#include "sdk/services/analytics/quorvel_analytics.h"
#include "sdk/services/analytics/quorvel_event_analytics.h"
#include "sdk/services/analytics/quorvel_game_stats.h"
#include "sdk/services/analytics/quorvel_remote_config.h"
#include "sdk/services/analytics/remote_config_client.h"
#include "sdk/services/attribution/game_stats_ad_bridge.h"
#include "sdk/services/attribution/quorvel_app_tracking.h"
#include "sdk/services/attribution/quorvel_attribution.h"
#include "sdk/services/attribution/quorvel_roas_goal_tracking.h"
#include "sdk/services/consent/quorvel_consent_manager.h"
#include "sdk/services/rating/rating_system.h"
#include "sdk/services/tracking/quorvel_background_tracking.h"
#include "sdk/services/tracking/quorvel_level_tracking.h"
#include "sdk/services/tracking/quorvel_location.h"
#include "sdk/services/tracking/quorvel_quality_tracking.h"
#include "sdk/services/tracking/quorvel_session_tracking.h"

namespace zestivo::sdk {

std::vector<LoadHook> KitStartUpList(std::function<Backends()> makeBackends) {
  using enum LoadPhase;
  const LoadHook services[] = {
      {Registration, "Start-up timing", &QuorvelQualityTracking::OnSubSystemRegistration},
      {Registration, "Back ends", [makeBackends] { Backends::Install(makeBackends()); }},

      {AfterCodeLoaded, "Start-up timing", &QuorvelQualityTracking::OnAfterAssembliesLoaded},
      {AfterCodeLoaded, "App sessions", &QuorvelSessionTracking::RegisterSessionHandling},
      {AfterCodeLoaded, "Analytics readiness", &QuorvelAnalytics::InitOnAssemblyLoad},
      {AfterCodeLoaded, "Analytics queue", &QuorvelEventAnalytics::BindAnalyticsEarly},
      {AfterCodeLoaded, "Remote documents", &QuorvelEventAnalytics::BindDocumentStoreEarly},
      {AfterCodeLoaded, "Remote defaults", &RemoteConfigClient::BindRemoteConfigEarly},
      {AfterCodeLoaded, "Remote configuration", &QuorvelRemoteConfig::Initialize},
      {AfterCodeLoaded, "Game progress", &InGameAnalyticsProvider::Initialize},
      {AfterCodeLoaded, "Level tracking", &QuorvelLevelTracking::InitializeOnStart},
      {AfterCodeLoaded, "Country", &QuorvelLocation::EarlyBind},
      {AfterCodeLoaded, "Ad placeholders", &QuorvelMediation::EarlyBinder},
      {AfterCodeLoaded, "Attribution", &QuorvelAttribution::Initialize},
      {AfterCodeLoaded, "Revenue forwarding", &QuorvelAppTracking::InitializeSocialILRD},
      {AfterCodeLoaded, "Ad statistics", &InitGameStatsTracking},
      {AfterCodeLoaded, "Consent", &QuorvelConsentManager::Initialize},

      {BeforeSplash, "Start-up timing", &QuorvelQualityTracking::OnBeforeSplashScreen},

      {BeforeScene, "Start-up timing", &QuorvelQualityTracking::OnBeforeSceneLoad},
      {BeforeScene, "Analytics router", &QuorvelAnalytics::Init},
      {BeforeScene, "Game analytics", &QuorvelGameStats::Initialize},
      {BeforeScene, "Event analytics", &QuorvelEventAnalytics::InitializeApp},
      {BeforeScene, "Background tracking", &QuorvelBackgroundTracking::Initialize},
      {BeforeScene, "Ad tracking", &QuorvelAppTracking::Init},
      {BeforeScene, "Revenue goals", &QuorvelRoasGoalTracking::Initialize},
      {BeforeScene, "Ads", &QuorvelMediation::Init},
      {BeforeScene, "Store review", &RatingSystem::RatingSystemInit},
      {BeforeScene, "Social network", &QuorvelSocial::InitializeApp},

      {AfterScene, "Start-up timing", &QuorvelQualityTracking::OnAfterSceneLoad},
  };
  std::vector<LoadHook> hooks = CoreStartUpList();
  hooks.insert(hooks.end(), std::begin(services), std::end(services));
  return hooks;
}

}  // namespace zestivo::sdk
