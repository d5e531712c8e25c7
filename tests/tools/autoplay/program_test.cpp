/*
 * Runs the autoplay program as a user would and checks its options by what it prints, its exit
 * code and the files it leaves. Most checks read one column from the JSON lines, one line for each
 * level. Comparing state hashes shows whether two runs played alike.
 */
#include "app/game_table.h"
#include "tests/tools/autoplay/autoplay_run.h"

namespace zestivo::autoplay {
namespace {

using testing::ElementsAre;

Words FieldsOf(const std::string& line) {
  // Kept in a variable so that the parsed value outlives the loop over its table.
  const Value report = ParseJson(line);
  Words fields;
  for (const auto& [name, value] : report.As<Table>()) fields.push_back(name);
  return fields;
}

TEST(AutoplayProgramTest, ListsEveryGameWithItsVariants) {
  std::string expected;
  for (const MiniGameTemplate& game : MiniGames()) expected += fmt::format("{} {}\n", game.name, game.variants);

  EXPECT_EQ(AutoplayRun({"--list-games"}).output, expected);
}

TEST(AutoplayProgramTest, ReportsEachLevelAndGoesOnFromSavedProgress) {
  const TemporaryFolder data;
  const AutoplayRun first({"--data-dir", data.Path()});
  // Shares the first run's folder, where one level is already done, so its two levels are numbered
  // 2 and 3.
  const AutoplayRun later({"--data-dir", data.Path(), "--levels", "2"});

  EXPECT_THAT(FieldsOf(first.output),
              ElementsAre("level", "id", "game", "variant", "result", "score", "money", "seconds", "exceptions",
                          "state_hash", "load_ms", "warm_up_ms", "update_ms_p99"));
  EXPECT_THAT(first.Column("id"), ElementsAre("Fa"));
  EXPECT_THAT(first.Column("money"), ElementsAre("120"));
  // Nothing was earned before the first level, so its score and the money are the same 120.
  EXPECT_EQ(first.Column("score"), first.Column("money"));
  EXPECT_THAT(later.Column("level"), ElementsAre("2", "3"));
  EXPECT_GT(std::stoi(later.Column("money").at(1)), 120);
}

TEST(AutoplayProgramTest, PlaysAsIfTheGamesLeftOutHadNotBeenBuilt) {
  const AutoplayRun list({"--list-games", "--leave-out", "HotPaint", "ThrowHalo"});
  const AutoplayRun play({"--levels", "12", "--leave-out", "HotPaint", "ThrowHalo"});

  EXPECT_EQ(list.output.find("HotPaint"), std::string::npos);
  // One line is printed for each game, and two games were left out.
  EXPECT_EQ(std::ranges::count(list.output, '\n'), MiniGames().size() - 2);
  EXPECT_EQ(play.exitCode, 0) << play.description;
  for (const std::string& game : play.Column("game")) EXPECT_TRUE(game != "HotPaint" && game != "ThrowHalo") << game;
  // An unknown name must end the program with an error, or a misspelt game would quietly stay in.
  EXPECT_NE(AutoplayRun({"--leave-out", "NoSuchGame"}).exitCode, 0);
}

TEST(AutoplayProgramTest, TheHashTellsTwoPlaysApart) {
  EXPECT_NE(AutoplayRun({"--seed", "1"}).Column("state_hash"), AutoplayRun({"--seed", "2"}).Column("state_hash"));
}

TEST(AutoplayProgramTest, TakesPicturesWithoutChangingThePlay) {
  const TemporaryFolder pictures;
  // The test does not make the folder "new", so the program has to create it before it saves a
  // picture.
  const AutoplayRun run({"--screenshots", pictures / "new", "--size", "90x160"});

  EXPECT_EQ(run.Column("state_hash"), AutoplayRun({}).Column("state_hash"));
  std::set<std::string> different;
  for (const char* subject : {"start", "middle", "win", "level-end"}) {
    const std::string picture = pictures.Read(fmt::format("new/001-Fa-{}.png", subject));
    // A missing picture reads as empty text and fails here.
    EXPECT_THAT(picture, testing::StartsWith("\x89PNG")) << subject;
    // Inserting gives false for a picture that is already in the set, so the four moments must
    // look different from one another.
    EXPECT_TRUE(different.insert(picture).second) << subject;
  }
}

}  // namespace
}  // namespace zestivo::autoplay
