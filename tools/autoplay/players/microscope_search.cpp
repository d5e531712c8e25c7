#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "game/minigames/microscope_search/microscope_view_scenario.h"
#include "game/minigames/microscope_search/red_button.h"
#include "game/minigames/microscope_search/sick_pepper_cell.h"
#include "game/minigames/shared/drag_tool/drag_tool_input.h"
#include "game/minigames/shared/drag_tool/injector_controller.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using microscope_search::MicroscopeViewScenario;
using microscope_search::RedButton;
using microscope_search::SickPepperCell;

constexpr float kMargin = 120;

bool WithinReach(Vec2 point) {
  return point.x > kMargin && point.x < Screen::Width() - kMargin && point.y > 2 * kMargin &&
         point.y < Screen::Height() - 2 * kMargin;
}

/// Pushes the button and waits for the view through the eyepiece.
Routine PressTheButton(Finger& finger, const MiniGameManager& game) {
  const auto button = FirstActive<RedButton>(game.GetNode());
  if (!button) co_return;
  const std::optional<Vec2> cap = ClearPointNear(OnScreen(game, button->GetNode()), button->GetNode());
  if (!cap) co_return;
  co_await finger.Tap(*cap);
  // A bubble may have drifted onto the button and taken the tap: then it is pressed again.
  const double giveUp = Time::Now() + 2 * RedButton::kPressSeconds + MicroscopeViewScenario::kFadeIn + 0.5;
  co_await Until([&game, giveUp] {
    return static_cast<bool>(FirstActive<DragToolInput>(game.GetNode())) || Time::Now() > giveUp;
  });
}

}  // namespace

/// Presses the red button, then steers the needle into each sick cell and holds it there until the cell is red.
Routine PlayMicroscopeSearch(Finger& finger, const MiniGameManager& game) {
  if (!FirstActive<DragToolInput>(game.GetNode())) co_await PressTheButton(finger, game);
  const auto input = FirstActive<DragToolInput>(game.GetNode());
  const auto injector = FirstActive<InjectorController>(game.GetNode());
  if (!input || !injector) co_return;

  const Vec2 middle = ScreenShare(0.5f, 0.45f);
  for (const auto& cell : AllActive<SickPepperCell>(game.GetNode())) {
    for (int aim = 0; aim < 6 && !cell->HealFinished; ++aim) {
      const Vec2 way =
          OnScreen(game, cell->GetNode()) - OnScreen(game, injector->Rig().targetPosWithoutLerp->Position());
      if (!finger.IsDown() || !WithinReach(finger.Position() + way)) {
        co_await finger.Release();
        const std::optional<Vec2> grip = ClearPointNear(middle, input->GetNode());
        if (!grip) co_return;
        co_await finger.Press(*grip);
      }
      co_await finger.MoveTo(finger.Position() + way, Finger::kCarefulSpeed);
      const double giveUp = Time::Now() + SickPepperCell::kHealSeconds + 0.6f;
      co_await Until([&cell, &giveUp] { return cell->HealFinished || Time::Now() > giveUp; });
    }
  }
  co_await finger.Release();
}

}  // namespace zestivo::autoplay
