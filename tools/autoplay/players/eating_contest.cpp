#include "engine/ui/widget.h"
#include "game/minigames/eating_contest/eating_contest_controller.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using eating_contest::EatingContestController;
using eating_contest::TrueDirection;

/// A person takes a moment to see which pepper is wanted.
constexpr float kLookSeconds = 0.2f;

}  // namespace

/// Looks at the wanted pepper and taps the button on its side, as soon as a pick is taken.
Routine PlayEatingContest(Finger& finger, const MiniGameManager& game) {
  const auto controller = FirstActive<EatingContestController>(game.GetNode());
  if (!controller || !controller->AwaitsChoice()) {
    co_await NextFrame();
    co_return;
  }
  const int pair = controller->EatingCounter();
  co_await Seconds(kLookSeconds + finger.Whim().Range(0, 0.15f));
  if (!controller->AwaitsChoice() || controller->EatingCounter() != pair) co_return;
  const TrueDirection side = controller->PepperQueueList().at(pair).TrueDirection();
  const Node& button = controller->Button(side).GetNode();
  if (const std::optional<Vec2> point = ClearPointNear(ScreenPosition(button), button, 80)) {
    co_await finger.Tap(*point);
  }
}

}  // namespace zestivo::autoplay
