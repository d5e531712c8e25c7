/*
 * Lists the mini-games and offers, and derives the level records from a list of games.
 * LevelRecordsOf walks its list from front to back, so the order of MiniGames decides both the
 * order of the levels and which template speaks for a kind that appears more than once. It takes
 * the list as a parameter because ShippedContent may first remove games from it.
 */
#include "app/game_table.h"

#include <set>

#include "game/minigames/blend_game/template.h"
#include "game/minigames/block_puzzle/template.h"
#include "game/minigames/chili_run/template.h"
#include "game/minigames/collect_falling_objects/template.h"
#include "game/minigames/collect_peppers/blower_template.h"
#include "game/minigames/collect_peppers/template.h"
#include "game/minigames/collect_seeds/template.h"
#include "game/minigames/cotton_pepper/template.h"
#include "game/minigames/eating_contest/template.h"
#include "game/minigames/fly_board_river/template.h"
#include "game/minigames/grill_master/template.h"
#include "game/minigames/harvest_pepper/template.h"
#include "game/minigames/hot_balls/template.h"
#include "game/minigames/hot_paint/template.h"
#include "game/minigames/hot_wings/template.h"
#include "game/minigames/magic_pepper/template.h"
#include "game/minigames/memory_match/template.h"
#include "game/minigames/microscope_search/template.h"
#include "game/minigames/offers/recipes.h"
#include "game/minigames/pepper_ninja/template.h"
#include "game/minigames/pepper_pipe/template.h"
#include "game/minigames/pepper_shoot/template.h"
#include "game/minigames/pepper_shredder/template.h"
#include "game/minigames/peppermeter/template.h"
#include "game/minigames/pick_the_papper/template.h"
#include "game/minigames/pull_the_pin_peppers/bales/template.h"
#include "game/minigames/pull_the_pin_peppers/template.h"
#include "game/minigames/rolling_pepper/template.h"
#include "game/minigames/slice_the_pepper/template.h"
#include "game/minigames/sort_peppers/template.h"
#include "game/minigames/sun_bed_sorting/template.h"
#include "game/minigames/swap_peppers/template.h"
#include "game/minigames/throw_halo/template.h"
#include "game/ui/rewards/wheel/template.h"

namespace zestivo {

// One line for each game adds it and its levels.
std::vector<MiniGameTemplate> MiniGames() {
  // Moving a line changes which record a level number finds, since numbers count positions in the
  // derived list. Each call builds a new vector, which callers are free to append to or erase
  // from.
  return {
      pick_the_papper::Template(),
      slice_the_pepper::Template(),
      collect_peppers::Template(),
      pull_the_pin_peppers::Template(),
      hot_wings::Template(),
      hot_paint::Template(),
      wheel_of_fortune::Template(),
      throw_halo::Template(),
      blend_game::Template(),
      microscope_search::Template(),
      cotton_pepper::Template(),
      magic_pepper::Template(),
      grill_master::Template(),
      eating_contest::Template(),
      harvest_pepper::Template(),
      peppermeter::Template(),
      pepper_shredder::Template(),
      pepper_ninja::Template(),
      collect_seeds::Template(),
      collect_peppers::BlowerTemplate(),
      pepper_pipe::Template(),
      block_puzzle::Template(),
      swap_peppers::Template(),
      memory_match::Template(),
      pepper_shoot::Template(),
      sort_peppers::Template(),
      sun_bed_sorting::Template(),
      rolling_pepper::Template(),
      pull_the_pin_peppers::BalesTemplate(),
      chili_run::Template(),
      collect_falling_objects::Template(),
      fly_board_river::Template(),
      hot_balls::Template(),
  };
}

// Goes unchanged into the shipped content and into a trial of a single game.
std::vector<MicroGameRecipe> MicroGames() { return {offers::SashimiRecipe(), offers::MysteryBoxRecipe()}; }

std::vector<LevelData> LevelRecordsOf(const std::vector<MiniGameTemplate>& games) {
  std::vector<LevelData> records;
  std::set<MiniGameTypes> kinds;
  for (const MiniGameTemplate& game : games) {
    // The second part of insert's result is false for a kind already seen, so a later template of
    // that kind adds no records, even if it has more variants. Kinds A, B and A with 2, 1 and 3
    // variants give A0, A1 and B0. A first template with no variants adds nothing, yet still
    // claims its kind.
    if (!kinds.insert(game.type).second) continue;
    for (int variant = 0; variant < game.variants; ++variant) {
      records.push_back({LevelIdOf(game.type, variant), game.type, variant});
    }
  }
  return records;
}

}  // namespace zestivo
