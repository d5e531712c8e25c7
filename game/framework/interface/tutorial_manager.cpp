/*
 * Static calls reach the one registered instance, which drives the hand's overlay and remembers
 * the last gesture. ShowHand stores the gesture and HideHand marks it as finished without
 * forgetting it; RestartTutorialHand looks at both before it shows the gesture again.
 */
#include "game/framework/interface/tutorial_manager.h"

#include "game/framework/config/game_config.h"
#include "game/framework/game_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/ui/screens/tutorial_hand_overlay_ui.h"

namespace zestivo {
namespace {

bool CanLevelShowHand() { return GameConfig::CanGameTutorialHand(LevelManager::Session().GameType); }

}  // namespace

void TutorialManager::Initialize() {
  UIManager& ui = GameManager::UIManager();
  _tutorialHandOverlayUi = ui.GetOverlayUI<TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI);
  ui.OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
  LevelManager::LevelSessionStarted.Connect(this, &TutorialManager::OnLevelSessionStarted);
  // Set last, because the static methods take a non-null instance to mean that the overlay has
  // been fetched.
  _instance = this;
}

void TutorialManager::OnLevelSessionStarted() {
  // A game without the hand drops the gesture of an earlier level. In a game that has it, the
  // gesture stays until the next ShowHand replaces it.
  if (!CanLevelShowHand()) _lastHand.reset();
}

void TutorialManager::ShowHand(const HandMovementData& data) {
  // The session is read only once an instance exists; Session throws while no level has been
  // loaded.
  if (!_instance || !CanLevelShowHand()) return;
  _instance->_isAlreadyFinished = false;
  GameManager::UIManager().OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
  _instance->_tutorialHandOverlayUi->DoHandMovement(data);
  _instance->_lastHand = data;
}

void TutorialManager::HideHand() {
  if (!_instance) return;
  _instance->_isAlreadyFinished = true;
  _instance->_tutorialHandOverlayUi->HideHand();
}

void TutorialManager::RestartTutorialHand() {
  if (!_instance || _instance->_isAlreadyFinished) return;
  // Works on a copy, because ShowHand writes to _lastHand while it still reads its argument.
  if (const auto hand = _instance->_lastHand; hand && hand->renderingCam) ShowHand(*hand);
}

}  // namespace zestivo
