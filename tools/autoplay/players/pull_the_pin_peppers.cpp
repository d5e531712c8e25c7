/*
 * Takes the active pins in scene order and swipes each one that is still in. Before each pin it
 * pauses for a random moment and then waits until the bales are nearly still, so that the checks
 * that follow see a settled scene. Once no active bale is a pepper, the remaining pins are left
 * alone.
 */
#include "game/minigames/pull_the_pin_peppers/money_bale.h"
#include "game/minigames/pull_the_pin_peppers/pin.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using pull_the_pin_peppers::MoneyBale;
using pull_the_pin_peppers::Pin;

bool IsAnythingRolling(const MiniGameManager& game) {
  return std::ranges::any_of(AllActive<MoneyBale>(game.GetNode()), [](const Ref<const MoneyBale>& bale) {
    return glm::length(bale->GetNode().Get<RigidBody>().Velocity()) > 0.3f;
  });
}

bool ArePeppersLeft(const MiniGameManager& game) {
  return std::ranges::any_of(AllActive<MoneyBale>(game.GetNode()),
                             [](const Ref<const MoneyBale>& bale) { return bale->IsPepper(); });
}

Routine Pull(Finger& finger, const MiniGameManager& game, Ref<const Pin> pin) {
  const Node& ring = pin->GetNode();
  const std::optional<Vec2> grip = ClearPointNear(OnScreen(game, ring), ring);
  if (!grip) co_return;
  // Only the direction comes from the target: the swipe is 160 pixels long however near or far the
  // target shows.
  co_await finger.Swipe(*grip, *grip + Normalized(OnScreen(game, pin->Target) - *grip) * 160.0f, Finger::kCarefulSpeed);
}

}  // namespace

/// A level lists its pins in an order that solves it. Each pull waits until the last one has played out.
Routine PlayPullThePinPeppers(Finger& finger, const MiniGameManager& game) {
  for (const Ref<const Pin>& pin : AllActive<Pin>(game.GetNode())) {
    co_await Seconds(finger.Whim().Range(0.5f, 1.2f));
    co_await Until([&] { return !IsAnythingRolling(game); });
    if (!pin->IsOut() && ArePeppersLeft(game)) co_await Pull(finger, game, pin);
  }
}

}  // namespace zestivo::autoplay
