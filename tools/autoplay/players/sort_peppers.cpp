#include "game/minigames/sort_peppers/puzzle_vegie_sort_mini_game_manager.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using pick_and_place::ObjectPlace;
using pick_and_place::ObjectToSort;
using pick_and_place::SortingBoard;
using sort_peppers::PuzzleVegieSortController;
using sort_peppers::PuzzleVegieSortMiniGameManager;

std::vector<Ref<ObjectPlace>> PlacesOf(const PuzzleVegieSortController& controller) {
  std::vector<Ref<ObjectPlace>> places;
  for (const auto& group : controller.ObjectPlaceGroups()) {
    places.insert(places.end(), group.ObjectPlaceTriggers.begin(), group.ObjectPlaceTriggers.end());
  }
  return places;
}

/// Every vegetable lies still in its place.
bool IsAtRest(const PuzzleVegieSortController& controller) {
  return std::ranges::all_of(controller.CurrentLevel().Vegetables, [](const Ref<ObjectToSort>& vegetable) {
    const ObjectPlace* place = vegetable->Place();
    return place && !vegetable->IsHeld() &&
           glm::distance(vegetable->GetNode().Position(), place->Anchor().Position()) < 0.02f;
  });
}

}  // namespace

/// Works out the moves that sort the crates, then carries each vegetable to its place and waits there a moment
/// before letting go, so that the place has taken it.
Routine PlaySortPeppers(Finger& finger, const MiniGameManager& game) {
  const PuzzleVegieSortController& controller = dynamic_cast<const PuzzleVegieSortMiniGameManager&>(game).Controller();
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
    const std::vector<Ref<ObjectPlace>> places = PlacesOf(controller);
    const ObjectToSort& vegetable = *places[from]->Occupant;
    // Where nothing of the screen's own covers the surface that takes the touches.
    const std::optional<Vec2> grip =
        ClearPointNear(OnScreen(game, vegetable.Model().Child(0)), controller.Input().GetNode(), 40);
    if (!grip) co_return;
    co_await finger.Press(*grip);
    co_await finger.MoveTo(OnScreen(game, places[to]->Anchor()), Finger::kCarefulSpeed);
    co_await Seconds(finger.Whim().Range(0.25f, 0.4f));
    co_await finger.Release();
  }
}

}  // namespace zestivo::autoplay
