#pragma once

#include "game/ui/framework/base_ui.h"

namespace zestivo {

class Animator;
class AnimEventTriggerDetector;
class Label;

/// Shown between two levels, won or lost, and goes on to the next by itself.
/// Open it with the level's result: a list whose first element says whether the level was won.
class LevelEndPopupUI final : public PopupUI {
 public:
  struct Settings {
    Ref<Animator> levelEndAnimator;                      ///< Closes on the trigger "End".
    Ref<AnimEventTriggerDetector> eventTriggerDetector;  ///< Raises "OpeningFinished" and "ClosingFinished".
    Ref<Label> levelText;
    Ref<Node> wonLook;
    Ref<Node> lostLook;
  };

  explicit LevelEndPopupUI(Settings settings) : PopupUI(PopupTypes::LevelEndPopup), _view(settings) {}

  static inline Signal<> OnLevelEndPopUpOpen;
  static inline Signal<> OnLevelEndPopUpClose;
  /// Once for each showing, as the closing animation begins.
  static inline Signal<> NextLevelClicked;

 private:
  void OnCreate() override;
  void OnBeforeOpen(const Value& parameters) override;
  void OnAfterOpen(const Value& parameters) override;
  void OnAfterClose() override { OnLevelEndPopUpClose.Raise(); }

  void OnAnimEventOccured(const std::string& tag);
  void OnNextLevelClicked();

  Settings _view;
  bool _clickEnabled = true;
};

}  // namespace zestivo
