#include "game/ui/screens/zvo_open_level.h"

#include "game/framework/game_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/levels/level_manager.h"

namespace zestivo {

// Every number below 1 names no level, and subtracting from the lowest would overflow.
void ZVO_OpenLevel::OnOpenLevel(int level) { GameManager::OnOpenLevel.Raise(level > 0 ? level - 1 : -1); }

// Between two levels there is nothing to win.
void ZVO_OpenLevel::OnOpenNextLevel() {
  if (!GameManager::MiniGameSystemManager().IsMiniGameRunning()) return;
  MiniGameSystemManager::CurrentMiniGameManager->FinishMiniGame(true);
}

// From the first level the index is negative, and the root refuses it.
void ZVO_OpenLevel::OnOpenLastLevel() {
  if (LevelManager::HasSession()) GameManager::OnOpenLevel.Raise(LevelManager::Session().CurrentLevelIndex - 1);
}

}  // namespace zestivo
