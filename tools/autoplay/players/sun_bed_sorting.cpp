#include "game/minigames/sun_bed_sorting/sun_bed_sorting_mini_game_manager.h"
#include "tools/autoplay/players/sorting.h"

namespace zestivo::autoplay {

/// Carries the peppers between the sun beds until each group of beds holds one colour.
Routine PlaySunBedSorting(Finger& finger, const MiniGameManager& game) {
  const auto& controller = dynamic_cast<const sun_bed_sorting::SunBedSortingMiniGameManager&>(game).Controller();
  return PlaySorting(finger, game,
                     {.board = [&controller] { return controller.ToBoard(); },
                      .places = [&controller] { return controller.ObjectPlaces(); },
                      .isWon = [&controller] { return controller.IsWon(); }});
}

}  // namespace zestivo::autoplay
