/*
 * Taps at most one button in each run: the turn button while it is live, or else, after a second
 * of real time, one of the two buttons that follow a spin.
 */
#include "game/ui/rewards/wheel/wheel_of_fortune_level_manager.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

constexpr float kShareOfMegaSpins = 0.6f;

}  // namespace

Routine PlayWheelOfFortune(Finger& finger, const MiniGameManager& game) {
  const auto level = FirstActive<wheel_of_fortune::WheelOfFortuneLevelManager>(game.GetNode());
  Ref<const wheel_of_fortune::Wheel3DButton> button = level->TurnButton;
  if (!button->IsLive()) {
    co_await RealSeconds(1);
    // With a share of 0.6, about six choices in ten fall on the rewarded button.
    button = finger.Whim().Chance(kShareOfMegaSpins) ? level->RewardedButton : level->NoThanksButton;
  }
  if (!button->IsLive()) co_return;
  const Node& node = button->GetNode();
  if (const std::optional<Vec2> point = ClearPointNear(OnScreen(game, node), node)) co_await finger.Tap(*point);
}

}  // namespace zestivo::autoplay
