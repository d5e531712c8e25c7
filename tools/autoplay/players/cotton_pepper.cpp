#include "game/minigames/cotton_pepper/cotton_candy_simulator.h"
#include "game/minigames/cotton_pepper/pepper_pack.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using cotton_pepper::CottonCandySimulator;
using cotton_pepper::PepperPack;

/// Brings the pack over the tub, and pours in bursts until it is empty.
Routine PourThePack(Finger& finger, const MiniGameManager& game, const PepperPack& pack, Vec2 grip) {
  const Node* tub = game.GetNode().FindDescendant("Tub");
  co_await finger.Press(grip);
  const Vec2 way = OnScreen(game, tub->Position() + kUp * 2.5f) - OnScreen(game, pack.GetNode());
  co_await finger.MoveTo(finger.Position() + way, Finger::kCarefulSpeed);
  for (int pour = 0; pour < 12 && pack.GetNode().IsActiveInScene(); ++pour) {
    co_await Seconds(finger.Whim().Range(0.6f, 1.3f));
    co_await finger.Release();
    co_await finger.React();
    co_await finger.Press(finger.Position());
  }
  co_await finger.Release();
}

/// Holds the stick in the machine and circles it about until the candy is full.
Routine SpinTheCandy(Finger& finger, const CottonCandySimulator& candy, Vec2 grip) {
  co_await finger.Press(grip);
  for (int stroke = 0; stroke < 40 && !candy.IsFinished(); ++stroke) {
    const Vec2 circle = finger.Whim().InCircle() * 60.0f;
    co_await finger.MoveTo(grip + circle, Finger::kCarefulSpeed);
  }
  co_await finger.Release();
}

}  // namespace

Routine PlayCottonPepper(Finger& finger, const MiniGameManager& game) {
  const std::optional<Vec2> grip = ClearPointNear(ScreenShare(0.5f, 0.4f), game.GetNode());
  if (!grip) co_return;
  if (const auto pack = FirstActive<PepperPack>(game.GetNode()); pack && pack->GetNode().Find<PepperPack>()) {
    if (const Node* model = pack->GetNode().FindDescendant("Pack"); model && model->IsActiveInScene()) {
      co_await PourThePack(finger, game, *pack, *grip);
      co_return;
    }
  }
  if (const auto candy = FirstActive<CottonCandySimulator>(game.GetNode()); candy && !candy->IsFinished()) {
    co_await SpinTheCandy(finger, *candy, *grip);
  }
}

}  // namespace zestivo::autoplay
