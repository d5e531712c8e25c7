/*
 * Passes the input to the pepper and, on its Finish signal, starts the layout's exit and raises
 * OnFinish at once, without waiting for the slide.
 */
#include "game/minigames/pepper_shredder/pepper_shredder_level_manager.h"

#include "engine/animation/tween.h"

namespace zestivo::pepper_shredder {

void PepperShredderLevelManager::Initialize(PepperShredderInputManager& input, PepperShredderMinigameManager& manager) {
  _pepper->Initialize(input, manager);
  _pepper->Finish.Connect(this, &PepperShredderLevelManager::LevelFinished);
}

void PepperShredderLevelManager::LevelFinished() {
  _pepper->Finish.Disconnect(this, &PepperShredderLevelManager::LevelFinished);
  Node& level = GetNode();
  // The layout first backs off by 1, then runs to x = 20: 0.9 seconds in all.
  Tween::MoveX(level, level.Position().x - 1, 0.3f).OnComplete([&level] { Tween::MoveX(level, kFinishedX, 0.6f); });
  OnFinish.Raise();
}

}  // namespace zestivo::pepper_shredder
