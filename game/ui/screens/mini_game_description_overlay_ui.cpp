/*
 * Shows the level's description when a level session starts. While open, the overlay listens for
 * that signal and hands the session's text to the static ShowDescription, which works through the
 * stored instance. Two static flags follow the animation, and RestartDescription reads one of them
 * to leave a faded text alone.
 */
#include "game/ui/screens/mini_game_description_overlay_ui.h"

#include "game/framework/config/game_config.h"
#include "game/framework/game_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/levels/level_manager.h"

namespace zestivo {

void MiniGameDescriptionOverlayUI::OnInitialize() {
  _instance = this;
  HideDuringChestRoom(_view.maskableGraphics);
  // Listening begins in OnBeforeOpen, so the overlay has to be opened here to hear the first
  // session start.
  if (GameConfig::IsDescriptionsActive) GameManager::UIManager().OpenOverlay(OverlayType());
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const Value&) {
  LevelManager::LevelSessionStarted.Connect(this, &MiniGameDescriptionOverlayUI::OnLevelSessionStarted);
}

void MiniGameDescriptionOverlayUI::OnBeforeClose() {
  LevelManager::LevelSessionStarted.Disconnect(this, &MiniGameDescriptionOverlayUI::OnLevelSessionStarted);
}

void MiniGameDescriptionOverlayUI::OnLevelSessionStarted() { ShowDescription(LevelManager::Session().GameDescription); }

void MiniGameDescriptionOverlayUI::ShowDescription(const std::string& text) {
  // Returns before touching the flags or the instance. Past this line, OnInitialize must already
  // have run.
  if (!GameConfig::IsDescriptionsActive || text.empty()) return;
  _isAlreadyFinished = false;
  _isShowing = true;
  GameManager::UIManager().OpenOverlay(_instance->OverlayType());
  _instance->_view.descriptionText->SetText(text);
  _instance->_view.animator->SetTrigger("Show");
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
  if (!_isAlreadyFinished) ShowDescription(LevelManager::Session().GameDescription);
}

}  // namespace zestivo
