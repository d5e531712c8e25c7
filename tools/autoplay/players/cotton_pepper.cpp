#include "game/minigames/cotton_pepper/cotton_candy_simulator.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using cotton_pepper::CottonCandySimulator;

/// Brings the pack over the tub, and pours in bursts until it is empty.
Routine PourThePack(Finger& finger, const MiniGameManager& game, const Node& pack, Vec2 grip) {
  const Node& tub = *game.GetNode().FindDescendant("Tub");
  co_await finger.Press(grip);
  const Vec2 way = OnScreen(game, tub.Position() + kUp * 2.5f) - OnScreen(game, pack);
  co_await finger.MoveTo(finger.Position() + way, Finger::kCarefulSpeed);
  while (pack.IsActiveInScene()) {
    co_await Seconds(finger.Whim().Range(0.6f, 1.3f));
    co_await finger.Release();
    co_await finger.React();
    co_await finger.Press(finger.Position());
  }
  co_await finger.Release();
}

/// Holds the stick in the machine and stirs it about until the candy is full.
Routine SpinTheCandy(Finger& finger, const CottonCandySimulator& candy, Vec2 grip) {
  co_await finger.Press(grip);
  while (!candy.IsFinished()) {
    co_await finger.MoveTo(grip + finger.Whim().InCircle() * 60.0f, Finger::kCarefulSpeed);
  }
  co_await finger.Release();
}

}  // namespace

/// Pours the pack empty, then spins the candy full.
Routine PlayCottonPepper(Finger& finger, const MiniGameManager& game) {
  const Node* pack = game.GetNode().FindDescendant("Pack");
  const auto candy = FirstActive<CottonCandySimulator>(game.GetNode());
  const std::optional<Vec2> grip = ClearPointNear(ScreenShare(0.5f, 0.4f), game.GetNode());
  if (!pack || !grip) co_return;
  if (pack->IsActiveInScene()) {
    co_await PourThePack(finger, game, *pack, *grip);
  } else if (candy && !candy->IsFinished()) {
    co_await SpinTheCandy(finger, *candy, *grip);
  }
}

}  // namespace zestivo::autoplay
