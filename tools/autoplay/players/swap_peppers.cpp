/*
 * Solves the board one swap at a time. Each round waits until the peppers are at rest, reads the
 * board anew, and carries out only the first move of its solution. A drag that changed nothing is
 * therefore simply planned again, and an empty solution ends the routine.
 */
#include "game/minigames/swap_peppers/swap_peppers_minigame.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using swap_peppers::SwapPeppersGameplay;
using swap_peppers::SwapPeppersMinigame;
using swap_peppers::SwapPeppersPepper;
using swap_peppers::SwapPeppersPepperMovement;

bool IsAtRest(const SwapPeppersGameplay& gameplay) {
  return std::ranges::all_of(gameplay.Peppers(), [](const Ref<SwapPeppersPepper>& pepper) {
    const SwapPeppersPepperMovement& movement = pepper->Movement();
    // A pepper that is not swapping may still be away from its place, so its distance is checked
    // as well.
    return !movement.IsSwapping() && glm::distance(movement.GetNode().Position(), movement.InitialPosition()) < 0.05f;
  });
}

/// The pepper in that slot.
const Node& PepperIn(const Node& slot) {
  for (int i = 0; i < slot.ChildCount(); ++i) {
    if (slot.Child(i).Find<SwapPeppersPepper>()) return slot.Child(i);
  }
  // Without a pepper among the children the slot itself serves, so the caller has a node to aim at
  // in either case.
  return slot;
}

}  // namespace

/// Works out the colours, then carries each pepper over one that hangs on its rope, and lets go once it is right above.
Routine PlaySwapPeppers(Finger& finger, const MiniGameManager& game) {
  const SwapPeppersGameplay& gameplay = dynamic_cast<const SwapPeppersMinigame&>(game).GamePlay();
  while (true) {
    co_await Until([&] { return IsAtRest(gameplay); });
    co_await Seconds(finger.Whim().Range(0.3f, 0.7f));
    const std::vector<std::pair<int, int>> moves = gameplay.ToBoard().Solution();
    if (moves.empty()) co_return;
    const std::vector<Ref<Node>> slots = gameplay.Slots();
    const Node& held = PepperIn(*slots[moves.front().first]);
    const Node& partner = PepperIn(*slots[moves.front().second]);
    const std::optional<Vec2> grip = ClearPointNear(OnScreen(game, held), held);
    if (!grip) co_return;
    Vec3 above = partner.Position();
    // The drop point has the partner's x and z but a fixed height, so it does not depend on how
    // high the partner hangs.
    above.y = SwapPeppersPepperMovement::kPositionY;
    co_await finger.Press(*grip);
    co_await finger.MoveTo(OnScreen(game, above), Finger::kCarefulSpeed);
    co_await Seconds(finger.Whim().Range(0.3f, 0.45f));
    co_await finger.Release();
  }
}

}  // namespace zestivo::autoplay
