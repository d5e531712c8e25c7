/*
 * Runs the game in a desktop window: fills in a seed and data folder where the command line gave
 * none, then starts the game and runs its frames until the application loop returns.
 */
#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/platform/paths.h"
#include "engine/runtime/application.h"

namespace zestivo {
namespace {

int Play(Options options) {
  // Stored back in the options, so the log names the seed that repeats this run's randomness.
  if (!options.seed) options.seed = std::random_device()();
  if (!options.dataFolder) options.dataFolder = Paths::DefaultDataFolder();
  if (!options.dataFolder) {
    std::fputs("zestivo: warning: there is no home folder and no --data-dir, so progress will not be saved\n", stderr);
  }

  RequestQuitOnSignals();
  // Declared before the game, so that it outlives the engine using it.
  const SystemClock clock;
  Game game(options, clock, Display::Desktop);
  game.Start();
  Application(game.GetEngine(), game.GetWindow(), game.GetRenderer()).Run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zestivo

int main(int argc, char** argv) {
  return zestivo::RunProgram(
      {.name = "zestivo", .description = "Zestivo: short, hot mini-games about peppers.", .run = zestivo::Play}, argc,
      argv);
}
