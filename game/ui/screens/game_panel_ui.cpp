/*
 * Keeps the HUD in step with the level while the panel is open. `OnInitialize` connects the
 * buttons once, whereas game events are connected on opening and disconnected on closing. Score
 * events feed the counter and the feedback, and popup events hide and show the menu. The restart
 * button is handled apart from the menu, because mini-games and the chest room also hide it.
 */
#include "game/ui/screens/game_panel_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/framework/progress/game_data_manager.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "game/ui/rewards/level_complete/level_complete_popup_ui.h"
#include "game/ui/screens/level_caption.h"
#include "game/ui/screens/level_end_popup_ui.h"
#include "game/ui/screens/score_counter.h"
#include "game/ui/screens/score_feedback.h"
#include "game/ui/screens/settings_pop_up.h"

namespace zestivo {

// One list serves both connecting and disconnecting, so an event added here is also released on
// closing. The signals differ in type, so `visit` has to be generic.
template <class Visit>
void GamePanelUI::ForEachGameEvent(Visit visit) {
  visit(LevelManager::Scored, &GamePanelUI::OnLevelSessionScored);
  visit(LevelManager::NonMiniGameRelatedScoreUpdated, &GamePanelUI::OnNonMiniGameRelatedScoreUpdated);
  visit(LevelManager::LevelSessionStarted, &GamePanelUI::OnLevelSessionStarted);
  visit(MiniGameSystemManager::MiniGameStartedWithHideRestartOption,
        &GamePanelUI::OnMiniGameStartedWithHideRestartOption);
  visit(MiniGameSystemManager::MiniGameFinishedWithHideRestartOption,
        &GamePanelUI::OnMiniGameFinishedWithHideRestartOption);
  visit(RewardedKeysManager::RewardedGameOpened, &GamePanelUI::OnRewardedGameOpened);
  visit(LevelEndPopupUI::OnLevelEndPopUpOpen, &GamePanelUI::HideMenuOnLevelComplete);
  visit(LevelEndPopupUI::OnLevelEndPopUpClose, &GamePanelUI::ShowMenuOnLevelCompleteClosed);
  visit(LevelCompletePopupUI::OnLevelCompletePopUpOpen, &GamePanelUI::HideMenuOnLevelComplete);
  visit(LevelCompletePopupUI::OnLevelCompletePopUpClose, &GamePanelUI::ShowMenuOnLevelCompleteClosed);
}

void GamePanelUI::OnInitialize() {
  _view.refreshLevelButton->Clicked.Connect(this, &GamePanelUI::OnRefreshButtonClicked);
  _view.vibrateButton->Clicked.Connect(this, &GamePanelUI::OnVibrateButtonPressed);
  _view.settingsButton->Clicked.Connect(this, &GamePanelUI::OnSettingsButtonClicked);
  // The popup is optional and everything below needs it; set-up that does not depend on it belongs
  // above this line.
  if (!_view.settingsPopUp) return;
  _view.settingsPopUp->Initialize();
  _view.settingsPopUp->OnVibrationButtonClicked.Connect(this, &GamePanelUI::OnVibrateButtonPressed);
}

void GamePanelUI::OnBeforeOpen(const Value&) {
  ForEachGameEvent([this](auto& event, auto handler) { event.Connect(this, handler); });
  // The setting may have changed while the panel was closed, so the icons are read afresh.
  HandleVibrateButtonState();
  OpenHideableObjects();
}

void GamePanelUI::OnBeforeClose() {
  ForEachGameEvent([this](auto& event, auto handler) { event.Disconnect(this, handler); });
}

void GamePanelUI::OnLevelSessionStarted() {
  _view.levelText->SetText(LevelCaption());
  // Starts the counter from the session's own score, not from 0.
  _view.counter->Reset(LevelManager::Session().Score);
}

void GamePanelUI::OnLevelSessionScored(int score, FeedbackType feedback) {
  OnNonMiniGameRelatedScoreUpdated(score, true, feedback);
}

void GamePanelUI::OnNonMiniGameRelatedScoreUpdated(int change, bool showTextChange, FeedbackType feedback) {
  // The counter gets both the change and the session's total, while the feedback needs just the
  // change.
  _view.counter->PrimaryScoreTextChange(change, showTextChange, LevelManager::Session().Score);
  _view.feedback->Play(change, feedback);
}

void GamePanelUI::OnMiniGameStartedWithHideRestartOption() { _view.refreshLevelButton->GetNode().SetActive(false); }

void GamePanelUI::OnMiniGameFinishedWithHideRestartOption() { _view.refreshLevelButton->GetNode().SetActive(true); }

void GamePanelUI::OnRewardedGameOpened() {
  Node& restart = _view.refreshLevelButton->GetNode();
  // The restart button may be hidden already, as on a wheel level, which asks for that.
  // Remembering its state keeps the chest room's closing from showing it there.
  _restartShownBeforeChestRoom = restart.IsActive();
  restart.SetActive(false);
  RewardedKeysManager::RewardedGameClosed.Connect(this, &GamePanelUI::OnRewardedGameClosed);
}

void GamePanelUI::OnRewardedGameClosed() {
  // Connected anew by each opening, so it is dropped here and one closing restores the button
  // once.
  RewardedKeysManager::RewardedGameClosed.Disconnect(this, &GamePanelUI::OnRewardedGameClosed);
  _view.refreshLevelButton->GetNode().SetActive(_restartShownBeforeChestRoom);
}

void GamePanelUI::ShowMenuOnLevelCompleteClosed() {
  // There is no mini-game yet while the next level waits for a connection.
  const Ref<MiniGameManager> game = MiniGameSystemManager::CurrentMiniGameManager;
  // If the game still has its rewarded screen up, the menu stays hidden.
  if (!game || !game->IsRewardedScreenActive) OpenHideableObjects();
}

void GamePanelUI::OnVibrateButtonPressed() {
  // The listener toggles the saved setting, so the signal must go first; read before it, the icons
  // would show the old value. The popup's own switch comes through here too.
  VibrationButtonClicked.Raise();
  HandleVibrateButtonState();
}

void GamePanelUI::OnSettingsButtonClicked() {
  if (_view.settingsPopUp) _view.settingsPopUp->OpenSettingsPanel();
}

void GamePanelUI::HandleVibrateButtonState() {
  const bool enabled = GameDataManager::IsVibrateEnabled();
  // Both icons are set from one value, so exactly one is active. The popup is refreshed as well,
  // so that the two switches agree.
  _view.vibrateOn->SetActive(enabled);
  _view.vibrateOff->SetActive(!enabled);
  if (_view.settingsPopUp) _view.settingsPopUp->ShowSavedSetting();
}

void GamePanelUI::SetHideableObjectsActive(bool active) {
  for (const Ref<Node>& object : _view.hideableObjects) object->SetActive(active);
}

}  // namespace zestivo
