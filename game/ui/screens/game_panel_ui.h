#pragma once

#include <vector>

#include "game/ui/feedback_type.h"
#include "game/ui/framework/base_ui.h"

namespace zestivo {

class Button;
class Label;
class ScoreCounter;
class ScoreFeedback;
class SettingsPopUp;

/// The HUD: the level number, the money, and the restart, vibration and settings buttons.
class GamePanelUI final : public PanelUI {
 public:
  struct Settings {
    Ref<Label> levelText;
    Ref<ScoreCounter> counter;
    Ref<ScoreFeedback> feedback;
    Ref<Button> refreshLevelButton;
    Ref<Button> vibrateButton;
    Ref<Node> vibrateOn;
    Ref<Node> vibrateOff;
    Ref<Button> settingsButton;
    Ref<SettingsPopUp> settingsPopUp;  ///< Optional.
    std::vector<Ref<Node>> hideableObjects;
  };

  explicit GamePanelUI(Settings settings) : PanelUI(PanelTypes::GamePanel), _view(std::move(settings)) {}

  /// The menu, which must go while a popup or an offer covers the level.
  void OpenHideableObjects() { SetHideableObjectsActive(true); }
  void CloseHideableObjects() { SetHideableObjectsActive(false); }

  /// From either vibration switch. Its listener toggles the saved setting.
  static inline Signal<> VibrationButtonClicked;
  static inline Signal<> RestartLevelClicked;

 private:
  void OnInitialize() override;
  void OnBeforeOpen(const Value& parameters) override;
  void OnBeforeClose() override;

  /// Calls `visit(signal, method)` for each event that the panel hears only while it is open.
  template <class Visit>
  static void ForEachGameEvent(Visit visit);

  void OnLevelSessionStarted();
  void OnLevelSessionScored(int score, FeedbackType feedback);
  void OnNonMiniGameRelatedScoreUpdated(int change, bool showTextChange, FeedbackType feedback);
  void OnMiniGameStartedWithHideRestartOption();
  void OnMiniGameFinishedWithHideRestartOption();
  void OnRewardedGameOpened();
  void OnRewardedGameClosed();
  void HideMenuOnLevelComplete() { CloseHideableObjects(); }
  void ShowMenuOnLevelCompleteClosed();
  void OnRefreshButtonClicked() { RestartLevelClicked.Raise(); }
  void OnVibrateButtonPressed();
  void OnSettingsButtonClicked();

  void HandleVibrateButtonState();
  void SetHideableObjectsActive(bool active);

  Settings _view;
  bool _restartShownBeforeChestRoom = true;
};

}  // namespace zestivo
