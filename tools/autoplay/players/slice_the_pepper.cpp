/*
 * Makes one chop and returns. It hovers at a resting point, watches the vegetables frame by frame,
 * and holds a touch once one of them is close enough to the knife.
 */
#include "game/minigames/slice_the_pepper/knife_controller.h"
#include "game/minigames/slice_the_pepper/vegetable.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using slice_the_pepper::KnifeController;
using slice_the_pepper::Vegetable;

/// How long the blade takes to come down, roughly, and how long a chop holds it.
constexpr float kFallSeconds = 0.15f;
constexpr float kChopSeconds = 0.4f;

/// The belt runs towards -z.
bool IsAboutToPass(const Vegetable& vegetable, const Node& knife) {
  const float way = vegetable.GetNode().Position().z - knife.Position().z;
  // The window is what the belt covers while the blade falls: at a Speed of 2 it is 2 * 0.15 = 0.3
  // units, on either side of the knife.
  return vegetable.Moving && !vegetable.IsSliced && std::abs(way) < vegetable.Speed * kFallSeconds;
}

}  // namespace

Routine PlaySliceThePepper(Finger& finger, const MiniGameManager& game) {
  const Node& knife = FirstActive<KnifeController>(game.GetNode())->GetNode();
  const Vec2 rest = ScreenShare(0.5f, 0.25f);
  co_await finger.HoverOver(rest);

  const auto vegetables = AllActive<Vegetable>(game.GetNode());
  // The handles are kept over many frames, so each is tested before it is used.
  const auto isDue = [&](Ref<const Vegetable> vegetable) { return vegetable && IsAboutToPass(*vegetable, knife); };
  while (std::ranges::none_of(vegetables, isDue)) co_await NextFrame();
  if (const std::optional<Vec2> point = ClearPointNear(rest, game.GetNode()))
    co_await finger.Hold(*point, kChopSeconds);
}

}  // namespace zestivo::autoplay
