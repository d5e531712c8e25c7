/*
 * Registers three functions with the analytics kit. The index and the tag are read from the
 * session at each call, so they follow the level without a new registration.
 */
#include "game/framework/levels/in_game_analytics_provider.h"

#include "engine/core/log.h"
#include "game/framework/levels/level_manager.h"
#include "sdk/core/analytics_hooks.h"

namespace zestivo {

void InGameAnalyticsProvider::Register() {
  sdk::AnalyticsHooks::Registered() = {GetCurrentLevelIndex, GetCurrentLevelTag, GetAdditionalAnalytics};
}

// The session counts from 0, so index 4 is reported as 5.
int InGameAnalyticsProvider::GetCurrentLevelIndex() { return LevelManager::Session().CurrentLevelIndex + 1; }

std::string InGameAnalyticsProvider::GetCurrentLevelTag() { return NameOf(LevelManager::Session().CurrentLevelID); }

std::optional<Table> InGameAnalyticsProvider::GetAdditionalAnalytics() {
  Log::Warning("GetAdditionalAnalytics is NOT IMPLEMENTED!");
  return std::nullopt;
}

}  // namespace zestivo
