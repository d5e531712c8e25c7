/*
 * Reads the command line, then lists the games or plays levels and prints a report for each. The
 * parser writes straight into a Request that main owns, and the run step reads it afterwards. The
 * exit code tells whether a level got stuck or threw exceptions.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "app/game_table.h"
#include "engine/core/log.h"
#include "engine/platform/leak_check.h"
#include "engine/platform/scratch_folder.h"
#include "tools/autoplay/playthrough.h"

namespace zestivo::autoplay {
namespace {

struct Request {
  bool listsGames = false;
  // The help text repeats this default by hand, so change both together.
  int levels = 1;
  std::vector<std::string> gamesLeftOut;
  bool isCold = false;
  Playthrough::Settings settings;
};

// The parser keeps references to these fields, so the request must outlive the parsing.
void AddOptions(CLI::App& parser, Request& request) {
  Playthrough::Settings& settings = request.settings;
  parser.add_flag("--list-games", request.listsGames, "Print each game's name and its number of variants");
  parser.add_option("--levels", request.levels, "Play this many levels (1)")
      ->check(CLI::Range(1, INT_MAX))
      ->option_text("N");
  parser.add_option("--chaos", settings.chaosSeconds, "Begin each level with this long of random input")
      ->check(CLI::Range(0.0, 1e6))
      ->option_text("SECONDS");
  parser.add_option("--fps", settings.framesPerSecond, "The simulated frame rate (60)")
      ->check(CLI::Range(1, 1000))
      ->option_text("N");
  parser.add_option("--leave-out", request.gamesLeftOut, "Play as if these games had not been built")
      ->option_text("GAME...");
  parser.add_flag("--cold", request.isCold, "Warm no game up: each level makes what it needs as it loads");
  parser.add_flag("--draw", settings.draws, "Draw every frame off screen, and report what that costs");
  parser.add_flag("--processor-time", settings.usesProcessorTime, "Time by the main thread's work, for a busy machine");
  auto* screenshots =
      parser.add_option("--screenshots", settings.screenshots, "Save pictures of each level and each popup here")
          ->option_text("DIR");
  // The parser rejects this option unless --screenshots is given too, since the pictures need a
  // folder.
  parser.add_option("--screenshot-every", settings.screenshotInterval, "Also save a picture this often")
      ->check(CLI::Range(0.01, 1e6))
      ->needs(screenshots)
      ->option_text("SECONDS");
}

int ListGames(const Request& request) {
  for (const MiniGameTemplate& game : MiniGames()) {
    // Games left out are skipped here as well, so the list shows what a run with the same options
    // could play.
    if (std::ranges::find(request.gamesLeftOut, game.name) == request.gamesLeftOut.end())
      fmt::print("{} {}\n", game.name, game.variants);
  }
  return EXIT_SUCCESS;
}

// The options are taken by value because the request's choices are written into them.
int Play(Options options, const Request& request) {
  options.gamesLeftOut = request.gamesLeftOut;
  options.warmsUp = !request.isCold;
  const ScratchFolder scratch;
  // A data folder that was asked for is kept. The scratch folder is declared before the
  // playthrough and so outlives it.
  if (!options.dataFolder) options.dataFolder = scratch.Path();
  // By default the log ends with the scratch folder, and with it the only word of what went wrong.
  const Log::Listener showExceptions([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Exception && !options.verbose) fmt::print(stderr, "exception: {}\n", message);
  });

  Playthrough playthrough(options, request.settings);
  bool hasFailed = false;
  for (int i = 0; i < request.levels; ++i) {
    const LevelReport report = playthrough.PlayLevel();
    fmt::print("{}\n", report.ToLine());
    // Output to a pipe or file is buffered, so without the flush a crash in a later level could
    // lose this line.
    std::fflush(stdout);
    // One failed level fails the whole run, but after an exception alone the play goes on.
    hasFailed |= report.IsFailure();
    // A stuck level has not made way for the next, so there is nothing further to play.
    if (report.result == Result::Stuck) break;
  }
  // Runs before the locals are destroyed, so the playthrough is still alive during the check.
  CheckForLeaksNow();
  return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace zestivo::autoplay

int main(int argc, char** argv) {
  using namespace zestivo::autoplay;
  Request request;
  return zestivo::RunProgram(
      {.name = "zestivo-autoplay",
       .description = "Plays Zestivo by itself, with no display, and prints a line of JSON for each level.",
       .addOptions = [&](CLI::App& parser) { AddOptions(parser, request); },
       .run =
           [&](const zestivo::Options& options) {
             // Listing takes precedence: with --list-games no level is played, whatever else was
             // asked for.
             return request.listsGames ? ListGames(request) : Play(options, request);
           }},
      argc, argv);
}
