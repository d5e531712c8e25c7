/*
 * Links the completion of one level to a rating request in the next. A completed level may set
 * _isDue; the next session start launches a routine that waits for a quiet moment, clears the flag
 * and opens the overlay.
 */
#include "game/framework/interface/rate_us_manager.h"

#include "engine/input/touches.h"
#include "game/framework/config/game_config.h"
#include "game/framework/game_manager.h"
#include "game/framework/interface/android_rate_us.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/ui/screens/mini_game_description_overlay_ui.h"

namespace zestivo {

void RateUsManager::Initialize() {
  LevelManager::LevelSessionCompleted.Connect(this, &RateUsManager::OnLevelSessionCompleted);
  LevelManager::LevelSessionStarted.Connect(this, &RateUsManager::OnLevelSessionStarted);
}

namespace {

AndroidRateUs& Overlay() {
  return *GameManager::UIManager().GetOverlayUI<AndroidRateUs>(OverlayTypes::AndroidRateUsOverlayUI);
}

}  // namespace

void RateUsManager::OnLevelSessionCompleted() {
  // The index counts from 0: with ShowRateUsAfterLevel at 5, index 4, the fifth level, is the
  // first to count.
  if (LevelManager::Session().CurrentLevelIndex + 1 < GameConfig::ShowRateUsAfterLevel) return;
  // The flag is only ever set here, so a later attempt that is not due does not cancel a request
  // still waiting.
  if (Overlay().CountAttempt()) _isDue = true;
}

void RateUsManager::OnLevelSessionStarted() {
  if (!_isDue) return;
  // A wait left over from an earlier start is dropped, so that two routines cannot both open the
  // overlay.
  StopAllRoutines();
  StartRoutine(AskOnceTheLevelIsRead());
}

Routine RateUsManager::AskOnceTheLevelIsRead() {
  // The description starts with the level, in the same frame.
  co_await NextFrame();
  co_await Until([] { return !MiniGameDescriptionOverlayUI::IsShowing() && Touches::Count() == 0; });
  // Cleared only after the wait, so if another level starts meanwhile, the request begins again
  // there.
  _isDue = false;
  Overlay().Open();
}

}  // namespace zestivo
