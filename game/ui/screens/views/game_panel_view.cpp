/*
 * Builds the panel shown during a level and hands its parts to `GamePanelUI`, which is added last
 * because it takes references to the finished widgets. The title and the three buttons are
 * children of one menu node, so a single clip drops and fades them together. The counter, the
 * feedback and the settings pop-up are attached to the panel itself, so they take no part in that
 * drop.
 */
#include "game/art/widgets/widgets.h"
#include "game/ui/screens/game_panel_ui.h"
#include "game/ui/screens/score_counter.h"
#include "game/ui/screens/score_feedback.h"
#include "game/ui/screens/settings_pop_up.h"
#include "game/ui/screens/views/views.h"

namespace zestivo {
namespace {

// The corner above this column belongs to the console's button.
constexpr float kSideColumn = 66;
constexpr Vec2 kSideButtonSize{80, 85};

/// Holds the level number and the buttons, and drops in from above whenever it is shown.
Node& AddMenu(Node& panel) {
  Node& menu = AddWidget(panel, "Menu", art::Inset(0));
  AddUnscaledAnimator(menu).AddState("DropIn", Clip(0.35f)
                                                   .Position(menu, {{0, {0, 120, 0}}, {0.35f, kZero, Ease::OutBack}})
                                                   .Float(art::OpacityOf(menu.Add<Fader>()), {{0, 0}, {0.15f, 1}}));
  return menu;
}

Button& AddSideButton(Node& menu, std::string name, int row, std::string_view icon) {
  // Rows count down from the top left corner, hence the negative y: row 0 lies 8 below the second
  // HUD row and row 1 lies 116 below it. With buttons 85 high, the step of 108 leaves a gap of 23.
  const Vec2 position{kSideColumn, -hud::kSecondRow - 8 - 108 * row};
  return art::AddIconButton(menu, std::move(name), {Anchor::kTopLeft, position, kSideButtonSize}, icon,
                            art::kBlueButton);
}

}  // namespace

void AddGamePanel(Node& parent) {
  Node& panel = AddScreen(parent, "GamePanel");
  Node& menu = AddMenu(panel);
  Label& level = art::AddTitle(menu, "LevelText", {Anchor::kTop, {0, kHudRow}, {400, 0}}, "", 80);
  Button& restart = art::AddIconButton(menu, "RestartButton", {Anchor::kTopLeft, {190, kHudRow}}, "restart");
  Button& settings = AddSideButton(menu, "SettingsButton", 0, "gear");
  Button& vibrate = AddSideButton(menu, "VibrateButton", 1, "vibration_on");
  // Relies on the "vibration_on" icon being the first child of the button's face. The off icon
  // copies its size, so that the two match when one replaces the other.
  Node& vibrateOn = art::FaceOf(vibrate).Child(0);
  Image& vibrateOff = art::AddIcon(art::FaceOf(vibrate), "vibration_off", {.size = vibrateOn.Get<Widget>().Size});
  ScoreCounter& counter = AddScoreCounter(panel);

  panel.Add<GamePanelUI>({.levelText = level,
                          .counter = counter,
                          .feedback = AddScoreFeedback(panel, counter),
                          .refreshLevelButton = restart,
                          .vibrateButton = vibrate,
                          .vibrateOn = vibrateOn,
                          .vibrateOff = vibrateOff.GetNode(),
                          .settingsButton = settings,
                          .settingsPopUp = AddSettingsPopUp(panel),
                          .hideableObjects = {menu}});
}

}  // namespace zestivo
