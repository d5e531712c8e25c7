/*
 * Plays the games through the autoplay program and through Playthrough directly, and checks that
 * they are won, replay alike and keep to the level order. The first two suites take their cases
 * from Levels, which pairs each game with its variants, and start a separate process for each run.
 * The shipped-order tests read remote_config.json for the length and entries of the order. The
 * last two play inside the test process, with a temporary data folder that is declared before the
 * playthrough and so outlives it.
 */
#include <regex>

#include "app/game_table.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "game/framework/config/level_orders.h"
#include "game/framework/game_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/minigames/template_game/template.h"
#include "tests/support/temporary_folder.h"
#include "tests/tools/autoplay/autoplay_run.h"
#include "tools/autoplay/playthrough.h"

// The cases come from the table of games, so a new game or variant is played without a line being added here.
namespace zestivo::autoplay {
namespace {

using testing::ElementsAre;

struct Level {
  std::string game;
  int variant;

  // Takes the options by value and puts the choice of game and variant in front, so the caller's
  // list stays as it was.
  Words With(Words options) const {
    options.insert(options.begin(), {"--game", game, "--variant", std::to_string(variant)});
    return options;
  }
};

std::vector<Level> Levels(int variantsOfEach) {
  std::vector<MiniGameTemplate> games = MiniGames();
  // The template game is not part of the table, so it is added by hand to be tested like the
  // others.
  games.push_back(template_game::Template());
  std::vector<Level> levels;
  for (const MiniGameTemplate& game : games) {
    // The smaller number wins: a game with 3 variants gives 0, 1 and 2 for INT_MAX, and just 0 for
    // a limit of 1.
    for (int variant = 0; variant < std::min(game.variants, variantsOfEach); ++variant)
      levels.push_back({game.name, variant});
  }
  return levels;
}

// GoogleTest wants names that are unique and made of letters, digits and underscores, so a game's
// name must keep to those.
std::string NameOfCase(const testing::TestParamInfo<Level>& info) {
  return fmt::format("{}_{}", info.param.game, info.param.variant);
}

using EveryVariantTest = testing::TestWithParam<Level>;
INSTANTIATE_TEST_SUITE_P(, EveryVariantTest, testing::ValuesIn(Levels(INT_MAX)), NameOfCase);

TEST_P(EveryVariantTest, IsWonAtEveryFrameRate) {
  for (const int rate : {30, 60, 120}) {
    const AutoplayRun run(
        GetParam().With({"--fps", std::to_string(rate), "--seed", std::to_string(rate + GetParam().variant)}));
    SCOPED_TRACE(run.description);
    EXPECT_EQ(run.exitCode, 0);
    // One element also means that exactly one level was reported.
    EXPECT_THAT(run.Column("result"), ElementsAre("won"));
  }
}

using EveryGameTest = testing::TestWithParam<Level>;
INSTANTIATE_TEST_SUITE_P(, EveryGameTest, testing::ValuesIn(Levels(1)), NameOfCase);

TEST_P(EveryGameTest, ReplaysTheSameWhetherItIsDrawnOrNot) {
  const AutoplayRun plain(GetParam().With({"--fps", "30", "--chaos", "3"}));
  const AutoplayRun drawn(GetParam().With({"--fps", "30", "--chaos", "3", "--draw", "--size", "90x160"}));

  SCOPED_TRACE(plain.description + drawn.description);
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(drawn.exitCode, 0);
  // The columns are compared as text, so the smallest printed difference counts. Load and update
  // times are left out, since they depend on the machine.
  for (const char* field : {"state_hash", "seconds", "money"}) EXPECT_EQ(plain.Column(field), drawn.Column(field));
}

/// The number of entries in the shipped order.
int ShippedRound() {
  const Value shipped = ParseJson(ReadFile(Paths::Config("remote_config.json")).value());
  // Counts the commas between entries, so "Fa","Hb","Fc" has two and gives 3. An empty order would
  // give 1.
  return static_cast<int>(std::ranges::count(shipped.As<Table>().Find("LevelOrder")->As<std::string>(), ',')) + 1;
}

// The warm-ups run in the frames of the levels before, and must not change what is played.
TEST(ShippedOrderTest, ReplaysTheSameWhetherTheGamesWereWarmedUpOrNot) {
  const Words options{"--levels", std::to_string(ShippedRound()), "--fps", "30", "--chaos", "2", "--seed", "5"};
  const AutoplayRun warm(options);
  Words coldOptions = options;
  coldOptions.push_back("--cold");
  const AutoplayRun cold(coldOptions);

  SCOPED_TRACE(warm.description + cold.description);
  EXPECT_EQ(warm.exitCode, 0);
  EXPECT_EQ(cold.exitCode, 0);
  const Words games = warm.Column("game");
  // A second template of a kind is played only on its own.
  std::set<MiniGameTypes> kinds;
  for (const MiniGameTemplate& game : MiniGames()) kinds.insert(game.type);
  // Compares names played with kinds in the table, so a round that leaves a kind out fails even if
  // both runs agree.
  EXPECT_EQ(std::set(games.begin(), games.end()).size(), kinds.size());
  for (const char* field : {"state_hash", "seconds", "money"}) EXPECT_EQ(warm.Column(field), cold.Column(field));
}

TEST(ShippedOrderTest, HoldsEveryLayoutOfEveryKindThatTheHostPlays) {
  const Value shipped = ParseJson(ReadFile(Paths::Config("remote_config.json")).value());
  const std::string order = shipped.As<Table>().Find("LevelOrder")->As<std::string>();
  std::vector<std::string> missing;
  for (const LevelData& record : LevelRecordsOf(MiniGames())) {
    const std::string name = NameOf(record.levelId);
    // An entry is the name in quotes, perhaps with a micro-game number before it.
    const std::regex entry("\"[0-9]*" + name + "[0-9]*\"");
    // The quotes keep a name from matching inside a longer one, while digits on either side are
    // allowed: "1Jb2" counts for Jb.
    if (!std::regex_search(order, entry)) missing.push_back(name);
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(ShippedOrderTest, SurvivesChaosTwiceRound) {
  const TemporaryFolder data;
  // Listens before the playthrough is built and until after it is gone, so exceptions at both ends
  // count too.
  const Log::Listener failOnException(
      [](LogLevel level, std::string_view message) { EXPECT_NE(level, LogLevel::Exception) << message; });
  Playthrough playthrough({.dataFolder = data.Path(), .seed = 1}, {.chaosSeconds = 6});

  int level = 0;
  do {
    const LevelReport report = playthrough.PlayLevel();
    ASSERT_FALSE(report.IsFailure()) << report.ToLine();
    // Reported numbers must run 1, 2, 3 and so on, so a skipped or repeated level fails. With 40
    // levels in the order the loop ends after 80.
    ASSERT_EQ(report.level, ++level);
  } while (level < 2 * GameManager::LevelManager().LevelCount());
}

// Without a remote order the game plays the one it was built with, every entry of which has a level to play.
TEST(BuiltInOrderTest, IsPlayedRoundWithoutSkippingALevel) {
  const TemporaryFolder data;
  const std::vector<LevelIDs> order = LevelOrders::BuiltIn().levels;
  Playthrough playthrough({.dataFolder = data.Path(), .seed = 3, .remoteConfig = data.Write("remote.json", "{}")}, {});

  for (size_t i = 0; i < order.size(); ++i) {
    const LevelReport report = playthrough.PlayLevel();
    ASSERT_FALSE(report.IsFailure()) << report.ToLine();
    ASSERT_EQ(report.id, NameOf(order[i])) << "at level " << i + 1;
  }
  // The loop above covers just the built-in list, so this makes sure that the game holds no more
  // and no fewer levels than that.
  EXPECT_EQ(GameManager::LevelManager().LevelCount(), static_cast<int>(order.size()));
}

}  // namespace
}  // namespace zestivo::autoplay
