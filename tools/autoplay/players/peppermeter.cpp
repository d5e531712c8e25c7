#include "game/minigames/peppermeter/levels.h"
#include "game/minigames/peppermeter/peppermeter_eatable_object.h"
#include "game/minigames/peppermeter/peppermeter_eater_behaviour.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using namespace peppermeter;

constexpr float kFeedSpeed = 1400;

/// The pepper that is closest to the mouth and still on the counter.
const PeppermeterEatableObject* NextPepper(const MiniGameManager& game) {
  const PeppermeterEatableObject* next = nullptr;
  for (const auto& eatable : AllActive<PeppermeterEatableObject>(game.GetNode())) {
    if (!IsPepper(eatable->ConsumableType) || !eatable->IsInteractable || eatable->IsEaten()) continue;
    if (!next || eatable->GetNode().Position().z > next->GetNode().Position().z) next = eatable.Get();
  }
  return next;
}

}  // namespace

Routine PlayPeppermeter(Finger& finger, const MiniGameManager& game) {
  const PeppermeterEatableObject* pepper = NextPepper(game);
  const auto reach = FirstActive<PeppermeterEaterBehaviour>(game.GetNode());
  if (!pepper || !reach) {
    co_await Seconds(0.2);
    co_return;
  }
  const Vec3 home = pepper->GetNode().Position();
  co_await finger.Press(OnScreen(game, home));
  // Straight up the counter, and a little past the edge of the reach.
  const Vec3 mouth{home.x * 0.3f, home.y, kReachStart + 0.9f};
  const std::vector<Vec2> path{OnScreen(game, Lerp(home, mouth, 0.5f)), OnScreen(game, mouth)};
  co_await finger.MoveAlong(path, kFeedSpeed);
  co_await finger.React();
  co_await finger.Release();
  co_await Seconds(0.2);
}

}  // namespace zestivo::autoplay
