#include "game/minigames/pull_the_pin_peppers/bales/money_bale.h"
#include "game/minigames/pull_the_pin_peppers/bales/pull_the_pin.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using pull_the_pin_peppers::bales::MoneyBale;
using pull_the_pin_peppers::bales::PullThePin;

bool IsAnythingMoving(const MiniGameManager& game) {
  return std::ranges::any_of(AllActive<MoneyBale>(game.GetNode()), [](const Ref<const MoneyBale>& bale) {
    return glm::length(bale->GetNode().Get<RigidBody>().Velocity()) > 0.3f;
  });
}

Routine Pull(Finger& finger, const MiniGameManager& game, Ref<const PullThePin> pin) {
  const Node& knob = pin->GetNode();
  const std::optional<Vec2> grip = ClearPointNear(OnScreen(game, knob), knob);
  if (!grip) co_return;
  co_await finger.Swipe(*grip, *grip + Normalized(OnScreen(game, pin->Target) - *grip) * 160.0f, Finger::kCarefulSpeed);
}

}  // namespace

/// A level lists its pins in an order that wins. Each pull waits until the bales of the last one have come to rest, and
/// a pin that could not be pulled is tried again before any later one.
Routine PlayPullThePinBales(Finger& finger, const MiniGameManager& game) {
  for (const Ref<const PullThePin>& pin : AllActive<PullThePin>(game.GetNode())) {
    if (pin->IsOut()) continue;
    co_await Seconds(finger.Whim().Range(0.5f, 1.2f));
    co_await Until([&] { return !IsAnythingMoving(game); });
    co_await Pull(finger, game, pin);
    co_await Seconds(0.4f);
    if (!pin->IsOut()) co_return;
  }
}

}  // namespace zestivo::autoplay
