#include "tools/autoplay/players/sorting.h"

#include "engine/physics/colliders.h"
#include "game/minigames/shared/pick_and_place/input_container.h"
#include "game/minigames/shared/pick_and_place/object_to_sort.h"

namespace zestivo::autoplay {
namespace {

using pick_and_place::ObjectPlace;
using pick_and_place::SortingBoard;

/// Nothing is held, and every piece lies still in its place.
bool IsAtRest(const pick_and_place::InputContainer& input, const std::vector<Ref<ObjectPlace>>& places) {
  return !input.Held() && std::ranges::all_of(places, [](const Ref<ObjectPlace>& place) {
    const pick_and_place::ObjectToSort* piece = place->Occupant.Get();
    return !piece || glm::distance(piece->GetNode().Position(), place->Anchor().Position()) < 0.02f;
  });
}

}  // namespace

Routine PlaySorting(Finger& finger, const MiniGameManager& game, SortingSight sight) {
  const pick_and_place::InputContainer& input = *FirstActive<pick_and_place::InputContainer>(game.GetNode());
  std::vector<std::pair<int, int>> plan;
  SortingBoard expected;
  while (!sight.isWon()) {
    co_await Until([&] { return IsAtRest(input, sight.places()); });
    co_await Seconds(finger.Whim().Range(0.25f, 0.6f));
    const SortingBoard board = sight.board();
    if (board.IsWon()) co_return;
    // A plan is kept while the board goes its way, so that it does not wander between equal ones.
    if (plan.empty() || board != expected) plan = board.Solution();
    if (plan.empty()) co_return;
    const auto [from, to] = plan.front();
    plan.erase(plan.begin());
    expected = board;
    expected.Move(from, to);
    const std::vector<Ref<ObjectPlace>> places = sight.places();
    const Node& piece = places[from]->Occupant->GetNode();
    // By the middle of its box, where nothing of the screen's own covers the surface that takes the touches.
    const Vec3 middle = piece.Get<BoxCollider>().WorldBounds().Center();
    const std::optional<Vec2> grip = ClearPointNear(OnScreen(game, middle), input.GetNode(), 40);
    if (!grip) co_return;
    co_await finger.Press(*grip);
    co_await finger.MoveTo(OnScreen(game, places[to]->Anchor()), Finger::kCarefulSpeed);
    co_await Seconds(finger.Whim().Range(0.25f, 0.4f));
    co_await finger.Release();
  }
}

}  // namespace zestivo::autoplay
