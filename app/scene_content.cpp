/*
 * Turns the options into what can be played. SceneContent::For takes one of two routes, a trial of
 * a single game at one fixed level or the shipped games with their level records, and then clears
 * the warm-ups of either if asked. Unknown names and variants throw here.
 */
#include "app/scene_content.h"

#include <fmt/core.h>

#include "app/game_table.h"
#include "game/minigames/template_game/template.h"

namespace zestivo {
namespace {

MiniGameTemplate GameNamed(const std::string& name) {
  std::vector<MiniGameTemplate> games = MiniGames();
  // Can be tried by name, but is not among the shipped games and so has no level number.
  games.push_back(template_game::Template());

  std::string known;
  for (const MiniGameTemplate& game : games) {
    if (game.name == name) return game;
    known += (known.empty() ? "" : ", ") + game.name;
  }
  throw std::invalid_argument(fmt::format("there is no game \"{}\"; the games are {}", name, known));
}

SceneContent TrialOf(const MiniGameTemplate& game, int variant) {
  // Variants count from 0: a game with three accepts 0 to 2.
  if (variant >= game.variants) {
    throw std::invalid_argument(
        fmt::format("{} has no variant {}; its last is {}", game.name, variant, game.variants - 1));
  }
  const LevelData level{LevelIdOf(game.type, variant), game.type, variant};
  return {{game}, MicroGames(), {.firstLevelIndex = 0, .onlyLevel = level}};
}

SceneContent ShippedContent(const Options& options) {
  SceneContent content{MiniGames(), MicroGames()};
  for (const std::string& name : options.gamesLeftOut) {
    // Nothing erased means an unknown name, or one listed twice, since the first pass has already
    // removed the game.
    if (std::erase_if(content.miniGames, [&](const MiniGameTemplate& game) { return game.name == name; }) == 0)
      throw std::invalid_argument(fmt::format("there is no shipped game \"{}\" to leave out", name));
  }
  // Derived after the removals, so games left out take up no level numbers.
  content.levels.levels = LevelRecordsOf(content.miniGames);
  if (options.level) content.levels.firstLevelIndex = *options.level - 1;
  return content;
}

}  // namespace

SceneContent SceneContent::For(const Options& options) {
  SceneContent content = options.game ? TrialOf(GameNamed(*options.game), options.variant) : ShippedContent(options);
  if (!options.warmsUp) {
    for (MiniGameTemplate& game : content.miniGames) game.warmUp = {};
  }
  return content;
}

}  // namespace zestivo
