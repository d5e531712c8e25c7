#include "game/framework/interface/rate_us_manager.h"

#include "game/framework/config/game_config.h"
#include "game/framework/game_manager.h"
#include "game/framework/interface/android_rate_us.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/levels/level_manager.h"

namespace zestivo {

void RateUsManager::Initialize() {
  LevelManager::LevelSessionCompleted.Connect(this, &RateUsManager::OnLevelSessionCompleted);
}

void RateUsManager::OnLevelSessionCompleted() {
  if (LevelManager::Session().CurrentLevelIndex + 1 < GameConfig::ShowRateUsAfterLevel) return;
  const Ref overlay = GameManager::UIManager().GetOverlayUI<AndroidRateUs>(OverlayTypes::AndroidRateUsOverlayUI);
  overlay->Enable();
}

}  // namespace zestivo
