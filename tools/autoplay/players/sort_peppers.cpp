/*
 * Gives the shared sorting player its view of this game as three functions, which it calls again
 * for each move, so that it works from the present state.
 */
#include "game/minigames/sort_peppers/puzzle_vegie_sort_mini_game_manager.h"
#include "tools/autoplay/players/sorting.h"

namespace zestivo::autoplay {

/// Carries the vegetables between the crates until each crate holds one kind.
Routine PlaySortPeppers(Finger& finger, const MiniGameManager& game) {
  const auto& controller = dynamic_cast<const sort_peppers::PuzzleVegieSortMiniGameManager&>(game).Controller();
  // This is a plain function that hands back the routine of `PlaySorting`. The lambdas refer to
  // the controller, which must outlive that routine.
  return PlaySorting(finger, game,
                     {.board = [&controller] { return controller.ToBoard(); },
                      .places =
                          [&controller] {
                            std::vector<Ref<pick_and_place::ObjectPlace>> places;
                            for (const auto& group : controller.ObjectPlaceGroups()) {
                              // A move indexes this flat list: with groups of four, place 5 is the
                              // second of the second group.
                              places.insert(places.end(), group.ObjectPlaceTriggers.begin(),
                                            group.ObjectPlaceTriggers.end());
                            }
                            return places;
                          },
                      .isWon = [&controller] { return controller.IsWon(); }});
}

}  // namespace zestivo::autoplay
