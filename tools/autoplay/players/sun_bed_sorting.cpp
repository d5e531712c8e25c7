#include "game/minigames/shared/pick_and_place/input_container.h"
#include "game/minigames/sun_bed_sorting/sun_bed_sorting_mini_game_manager.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using pick_and_place::ObjectPlace;
using pick_and_place::ObjectToSort;
using pick_and_place::SortingBoard;
using sun_bed_sorting::SunBedPiece;
using sun_bed_sorting::SunBedSortingController;
using sun_bed_sorting::SunBedSortingMiniGameManager;

/// Every pepper lies still on its bed.
bool IsAtRest(const SunBedSortingController& controller) {
  return std::ranges::all_of(controller.ObjectToSorts(), [](const Ref<SunBedPiece>& pepper) {
    const ObjectToSort& piece = pepper->Piece();
    return piece.Place() && !piece.IsHeld() &&
           glm::distance(piece.GetNode().Position(), piece.Place()->Anchor().Position()) < 0.02f;
  });
}

}  // namespace

/// Works out the moves that sort the beds, then carries each pepper to its bed and waits there a moment before
/// letting go, so that the bed has taken it.
Routine PlaySunBedSorting(Finger& finger, const MiniGameManager& game) {
  const SunBedSortingController& controller = dynamic_cast<const SunBedSortingMiniGameManager&>(game).Controller();
  const Node& surface = FirstActive<pick_and_place::InputContainer>(game.GetNode())->GetNode();
  std::vector<std::pair<int, int>> plan;
  SortingBoard expected;
  while (!controller.IsWon()) {
    co_await Until([&] { return IsAtRest(controller); });
    co_await Seconds(finger.Whim().Range(0.25f, 0.6f));
    const SortingBoard board = controller.ToBoard();
    if (board.IsWon()) co_return;
    if (plan.empty() || board != expected) plan = board.Solution();
    if (plan.empty()) co_return;
    const auto [from, to] = plan.front();
    plan.erase(plan.begin());
    expected = board;
    expected.Move(from, to);
    const std::vector<Ref<ObjectPlace>> places = controller.ObjectPlaces();
    const ObjectToSort& pepper = *places[from]->Occupant;
    // Where nothing of the screen's own covers the surface that takes the touches.
    const std::optional<Vec2> grip = ClearPointNear(OnScreen(game, pepper.Model().Child(0).Child(0)), surface, 40);
    if (!grip) co_return;
    co_await finger.Press(*grip);
    co_await finger.MoveTo(OnScreen(game, places[to]->Anchor()), Finger::kCarefulSpeed);
    co_await Seconds(finger.Whim().Range(0.25f, 0.4f));
    co_await finger.Release();
  }
}

}  // namespace zestivo::autoplay
