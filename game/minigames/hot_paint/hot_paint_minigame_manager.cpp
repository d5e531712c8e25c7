/*
 * Dresses one shared can, brush and counter for the level about to start, and winds the spray down
 * when the game ends. The rule must be applied before any painting, since the brush and the
 * counter take their picture from it. At the end the animation is triggered first, then the spray
 * is cut off from the input and the can shrinks away.
 */
#include "game/minigames/hot_paint/hot_paint_minigame_manager.h"

namespace zestivo::hot_paint {

HotPaintMinigameManager::HotPaintMinigameManager(Settings settings)
    : DragToolMinigameManager(settings.camera, settings.canvas, {.score = 150, .delay = 2}),
      LevelRules(std::move(settings.levelRules)),
      _animator(settings.animator),
      _sprayController(settings.sprayController),
      _sprayBehaviour(settings.sprayBehaviour),
      _changeCounter(settings.changeCounter) {}

void HotPaintMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  DragToolMinigameManager::OnJustBeforeMiniGameActivated(miniGameLevelIndex);
  ApplyLevelRule(miniGameLevelIndex);
}

void HotPaintMinigameManager::ApplyLevelRule(int levelIndex) {
  // Looked up first, so that a bad index throws before this method has changed anything.
  const LevelRule& rule = LevelRules.at(levelIndex);
  _sprayController->Renderer->Materials.at(1).texture = rule.sprayTexture;
  _changeCounter->SetReference(rule.paintableTexture);
  _sprayController->PaintSphere->Brush.blendTexture = rule.paintableTexture;
  _sprayController->ParticleSystem->Options.color = rule.painterParticle;
  rule.peppersInCrate->SetActive(true);
}

void HotPaintMinigameManager::RunEndSteps() {
  PlayFinishAnimation();
  DisposeAll();
}

void HotPaintMinigameManager::PlayFinishAnimation() {
  _animator->SetEnabled(true);
  _animator->SetTrigger("Finish");
}

void HotPaintMinigameManager::DisposeAll() {
  _sprayBehaviour->Dispose();
  _sprayController->Dispose();
  // The callback holds the node and not this manager, which it does not touch when the half second
  // is over.
  Node& spray = *_sprayController->Spray;
  Tween::Scale(spray, 0, 0.5f).Eased(Ease::InBack).OnComplete([&spray] { spray.SetActive(false); });
}

}  // namespace zestivo::hot_paint
