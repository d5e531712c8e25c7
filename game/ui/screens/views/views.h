#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/ui/hud_layout.h"

// What the screens look like. Each function builds one, wires it to its rules and leaves it closed.
namespace zestivo {

class NoConnectionPopupUI;
class ScoreCounter;
class ScoreFeedback;
class SettingsPopUp;

struct FeedbackLine {
  Ref<Label> text;
  Ref<Animator> animator;
};

void AddGamePanel(Node& parent);
void AddDescriptionOverlay(Node& parent);
void AddTutorialHandOverlay(Node& parent);
void AddLevelEndPopup(Node& parent);
void AddSecondChancePopup(Node& parent);
void AddTransitions(Node& parent);
void AddRateUsOverlay(Node& parent);
NoConnectionPopupUI& AddNoConnectionPopup(Node& parent);
FeedbackLine AddFeedbackLine(Node& parent);
/// The testers' level-jump and resource buttons, which the developer console shows.
void AddLevelJumpPanels(Node& parent);
/// This one shows at once.
void AddLoadingScreen(Node& parent);

/// A layer for lettering that may outlast its level. It plays out unseen, instead of showing through the level's end.
Node& AddInLevelLayer(Node& parent, std::string name);

// The pieces of the game panel

/// Where the middle of the HUD's first row lies, from the top of the screen.
inline constexpr float kHudRow = -hud::kFirstRow;

ScoreCounter& AddScoreCounter(Node& panel);
ScoreFeedback& AddScoreFeedback(Node& panel, const ScoreCounter& counter);
SettingsPopUp& AddSettingsPopUp(Node& panel);

/// An inactive child that fills the screen.
inline Node& AddScreen(Node& parent, std::string name) {
  return AddWidget(parent, std::move(name), {.anchor = Anchor::kFill, .active = false});
}

/// An animator that plays on while an offer or the chest room has stopped game time.
inline Animator& AddUnscaledAnimator(Node& node) { return node.Add<Animator>({.timeline = Timeline::Unscaled}); }

}  // namespace zestivo
