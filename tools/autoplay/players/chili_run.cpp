#include "engine/core/screen.h"
#include "game/minigames/chili_run/chili_run_collectibles.h"
#include "game/minigames/chili_run/chili_run_input_controller.h"
#include "game/minigames/chili_run/chili_run_movement.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using namespace chili_run;

/// How far down the track the player looks for the next thing to take or to dodge.
constexpr float kLookAhead = 16;
constexpr float kSteerSpeed = 1800;
/// The finger lifts and starts again from the middle before it leaves the screen.
constexpr float kMargin = 120;
constexpr float kHoldHeight = 600;

/// Where the body should be: on the nearest chili ahead, or clear of the nearest yogurt.
float AimX(const MiniGameManager& game, const ChiliRunMovement& movement) {
  const Node& body = movement.MovingObject();
  const float here = body.Position().z;
  const float x = body.LocalPosition().x;
  Ref<const ChiliRunCollectibles> chili;
  Ref<const ChiliRunCollectibles> yogurt;
  for (const auto& found : AllActive<ChiliRunCollectibles>(game.GetNode())) {
    const float ahead = here - found->GetNode().Position().z;
    if (ahead < 0.8f || ahead > kLookAhead) continue;
    const auto nearer = [&](const Ref<const ChiliRunCollectibles>& best) {
      return !best || ahead < here - best->GetNode().Position().z;
    };
    if (found->Type == CollectibleType::Ayran) {
      if (std::abs(found->GetNode().Position().x - x) < 1.4f && nearer(yogurt)) yogurt = found;
    } else if (nearer(chili)) {
      chili = found;
    }
  }
  if (chili && (!yogurt || chili->GetNode().Position().z >= yogurt->GetNode().Position().z)) {
    return chili->GetNode().Position().x;
  }
  if (yogurt) {
    const float from = yogurt->GetNode().Position().x;
    const float side = from > 0 ? -1.0f : 1.0f;
    return std::clamp(from + side * 1.8f, movement.LeftClamp(), movement.RightClamp());
  }
  return x;
}

}  // namespace

/// Presses to start the run, then keeps the finger down and slides it to steer onto the chilies ahead and round the
/// yogurt.
Routine PlayChiliRun(Finger& finger, const MiniGameManager& game) {
  const auto movement = FirstActive<ChiliRunMovement>(game.GetNode());
  const auto input = FirstActive<ChiliRunInputController>(game.GetNode());
  if (!movement || !input || movement->IsMovementFinish()) {
    co_await NextFrame();
    co_return;
  }
  const Vec2 middle{Screen::Width() / 2, kHoldHeight};
  if (!finger.IsDown()) {
    const std::optional<Vec2> hold = ClearPointNear(middle, input->GetNode());
    if (!hold) co_return;
    co_await finger.Press(*hold);
  }
  // A finger's pixel moves the target this far; to the right is towards -x.
  const float unitsPerPixel = -movement->Sensitivity() * 100 / Screen::Width();
  while (movement && !movement->IsMovementFinish()) {
    const float way = AimX(game, *movement) - movement->TargetX();
    if (std::abs(way) < 0.15f) {
      co_await NextFrame();
      continue;
    }
    const float x = finger.Position().x + way / unitsPerPixel;
    if (x < kMargin || x > Screen::Width() - kMargin) {
      co_await finger.Release();
      co_return;
    }
    co_await finger.StepTowards({x, finger.Position().y}, kSteerSpeed);
  }
  co_await finger.Release();
}

}  // namespace zestivo::autoplay
