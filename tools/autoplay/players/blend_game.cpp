#include "game/minigames/blend_game/blend_game_controller.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using blend_game::BlendGameController;

/// A person holds for a while, looks, and holds again.
constexpr float kHoldSeconds = 1.6f;

}  // namespace

/// Holds a finger on the blender while there is something left to blend.
Routine PlayBlendGame(Finger& finger, const MiniGameManager& game) {
  const auto controller = FirstActive<BlendGameController>(game.GetNode());
  if (!controller || controller->Finished() || !controller->CurrentBlendObject()) {
    co_await Seconds(0.2f);
    co_return;
  }
  const Vec3 jar = controller->CurrentLevel()->GetNode().Position() + Vec3(0, 2.6f, 0);
  if (const std::optional<Vec2> point = ClearPointNear(OnScreen(game, jar), game.GetNode()))
    co_await finger.Hold(*point, kHoldSeconds + finger.Whim().Range(0, 0.8f));
  co_await finger.React();
}

}  // namespace zestivo::autoplay
