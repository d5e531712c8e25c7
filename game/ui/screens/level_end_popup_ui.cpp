/*
 * Runs the result popup on animation events. "OpeningFinished" starts a hold of one second, after
 * which OnNextLevelClicked triggers the closing animation, and that animation's "ClosingFinished"
 * is what closes the popup through the UI manager. The caption is set before opening, the won or
 * lost look after it.
 */
#include "game/ui/screens/level_end_popup_ui.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/label.h"
#include "game/framework/game_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "game/ui/screens/level_caption.h"

namespace zestivo {
namespace {

constexpr float kHoldSeconds = 1;

}  // namespace

void LevelEndPopupUI::OnCreate() {
  _view.eventTriggerDetector->AnimEventOccured.Connect(this, &LevelEndPopupUI::OnAnimEventOccured);
}

void LevelEndPopupUI::OnBeforeOpen(const Value&) {
  _view.levelText->SetText(LevelCaption());
  OnLevelEndPopUpOpen.Raise();
}

void LevelEndPopupUI::OnAfterOpen(const Value& parameters) {
  const bool won = parameters.As<List>().at(0).As<bool>();
  _view.wonLook->SetActive(won);
  _view.lostLook->SetActive(!won);
  if (won) GameManager::UIManager().ShowTransition(TransitionParticleTypes::HeavenParticles);
  _clickEnabled = true;
}

void LevelEndPopupUI::OnAnimEventOccured(const std::string& tag) {
  if (tag == "OpeningFinished") Tween::After(*this, kHoldSeconds, [this] { OnNextLevelClicked(); });
  if (tag == "ClosingFinished") GameManager::UIManager().CloseCurrentPopup();
}

void LevelEndPopupUI::OnNextLevelClicked() {
  // The flag is set again by OnAfterOpen, so a second call while the closing animation plays
  // neither triggers "End" again nor raises the signal twice.
  if (!std::exchange(_clickEnabled, false)) return;
  _view.levelEndAnimator->SetTrigger("End");
  NextLevelClicked.Raise();
}

}  // namespace zestivo
