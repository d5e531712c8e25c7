#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/ui/framework/base_ui.h"
#include "game/ui/screens/chest_room_hiding.h"

namespace zestivo {

/// Says what to do at the start of each level, when `GameConfig` has descriptions on.
class MiniGameDescriptionOverlayUI final : public OverlayUI {
 public:
  struct Settings {
    Ref<Label> descriptionText;
    Ref<Animator> animator;  ///< Plays on the trigger "Show", and ends by calling `OnDescriptionFadedAway`.
    Graphics maskableGraphics;
  };

  explicit MiniGameDescriptionOverlayUI(Settings settings)
      : OverlayUI(OverlayTypes::MiniGameDescriptionOverlayUI), _view(std::move(settings)) {}

  static void ShowDescription(const std::string& text);
  /// Shows the level's description from the start, unless it had already faded away.
  static void RestartDescription();
  void OnDescriptionFadedAway() {
    _isAlreadyFinished = true;
    _isShowing = false;
  }
  /// Whether a level's description is on the screen, from its start until it has faded away.
  static bool IsShowing() { return _isShowing; }

 private:
  void OnInitialize() override;
  void OnBeforeOpen(const Value& parameters) override;
  void OnBeforeClose() override;

  void OnLevelSessionStarted();

  static inline Ref<MiniGameDescriptionOverlayUI> _instance;
  static inline bool _isAlreadyFinished = false;
  static inline bool _isShowing = false;

  Settings _view;
};

}  // namespace zestivo
