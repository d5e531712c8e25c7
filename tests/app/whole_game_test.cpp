/*
 * Plays the simulated game from its consent dialog into its levels, to check saved progress,
 * faulty remote files and trials of single games. As a process can start the game only once,
 * earlier visits run in child processes and share nothing with later ones but the files in a data
 * folder. A test may make its last or only visit in its own process. Failures inside a child reach
 * the test through the exit status.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/scene_content.h"
#include "app/simulated_game.h"
#include "engine/core/log.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "tests/support/temporary_folder.h"

namespace zestivo {
namespace {

constexpr double kPatience = 20;

void Tap(Vec2 point) {
  PointerRouter::Press(0, point);
  PointerRouter::Release(0, point);
}

/// The whole game, from the consent dialog to its first level.
class Visit : public SimulatedGame {
 public:
  explicit Visit(const Options& options) : SimulatedGame(options, {}) {
    // Called over and over by RunUntil: it presses the button whenever there is one to press, and
    // ends once a level session exists.
    const auto consentAndLoad = [] {
      if (const Button* button = Button::FindPressable("Continue")) Tap(button->PressPoint().value());
      return LevelManager::HasSession();
    };
    EXPECT_TRUE(RunUntil(consentAndLoad, kPatience));
  }
  // Makes any exception logged during a visit a failure of the test, even if the game played on.
  ~Visit() { EXPECT_EQ(Log::ExceptionCount(), 0); }

  static int LevelNumber() { return LevelManager::Session().CurrentLevelIndex + 1; }
  static int Money() { return LevelManager::Session().Score; }

  void WinLevel(int money) {
    MiniGameSystemManager::CurrentMiniGameManager->GainScore(money, FeedbackType::None);
    MiniGameSystemManager::CurrentMiniGameManager->FinishMiniGame(true);
    // The level number is read after FinishMiniGame has returned, so this counts on the next level
    // arriving in a later step and not within that call.
    EXPECT_TRUE(RunUntil([level = LevelNumber()] { return LevelNumber() > level; }, kPatience));
  }
};

/// A process can start the game only once, so each earlier visit gets one of its own.
void VisitApart(const Options& options, const std::function<void(Visit&)>& play) {
  const auto visitAndExit = [&] {
    // The visit is a temporary, destroyed at the end of this statement. Its destructor's check
    // therefore still counts in the exit status below, and _Exit would not have run it.
    play(*std::make_unique<Visit>(options));
    std::_Exit(testing::Test::HasFailure());
  };
  // The child works on a copy of the memory, so what `play` changes in captured variables is lost
  // here and must be checked inside it.
  EXPECT_EXIT(visitAndExit(), testing::ExitedWithCode(0), "");
}

TEST(SavedProgressTest, ANewStartResumesAndTrialsInBetweenChangeNothing) {
  const TemporaryFolder data;
  VisitApart({.dataFolder = data.Path()}, [](Visit& visit) { visit.WinLevel(70); });
  // Compared as a whole below, so a trial that merely rewrote the file with other content would
  // show.
  const std::string saved = data.Read("preferences.json");

  VisitApart({.dataFolder = data.Path(), .level = 1}, [](Visit& visit) {
    EXPECT_EQ(Visit::LevelNumber(), 1);
    visit.WinLevel(5);
  });
  VisitApart({.dataFolder = data.Path(), .game = "SliceThePepper", .variant = 2}, [](Visit& visit) {
    visit.WinLevel(5);
    EXPECT_EQ(LevelManager::Session().CurrentLevelID, LevelIDs::Fc);
  });
  EXPECT_EQ(data.Read("preferences.json"), saved);

  // Only the last visit may run in this process.
  const Visit visit({.dataFolder = data.Path()});
  EXPECT_EQ(Visit::LevelNumber(), 2);
  EXPECT_EQ(Visit::Money(), 70);
}

TEST(SavedProgressTest, AnUnfitLevelIsSetAsideAndTheSpareCopyIsPlayed) {
  const TemporaryFolder data;
  VisitApart({.dataFolder = data.Path()}, [](Visit& visit) { visit.WinLevel(70); });
  // A fraction, a text, a negative number and null: each is valid JSON but no fit level.
  for (const char* level : {"10.0", "\"10\"", "-5", "null"}) {
    SCOPED_TRACE(level);
    // Doubled braces give single ones in fmt, so the first round writes
    // {"__FISHLEVELSAVEKEY__":10.0,"__SCORESAVEKEY__":70}.
    const std::string unfit = fmt::format(R"({{"__FISHLEVELSAVEKEY__":{},"__SCORESAVEKEY__":70}})", level);
    data.Write("preferences.json", unfit);
    VisitApart({.dataFolder = data.Path()}, [](Visit&) { EXPECT_EQ(Visit::LevelNumber(), 2); });
    EXPECT_EQ(data.Read("preferences.json.damaged"), unfit);
    EXPECT_THAT(data.Read("zestivo.log"), testing::HasSubstr("__FISHLEVELSAVEKEY__"));
    // Every round starts without this file, so the one read above was made in that round.
    std::filesystem::remove(data / "preferences.json.damaged");
  }
}

TEST(SavedProgressTest, AnUnwritableFolderIsToldToThePlayerOnceAndTheGamePlaysOn) {
  const TemporaryFolder folder;
  // A path below a regular file can never become a folder.
  const std::filesystem::path blocked = folder.Write("file", "") / "data";
  VisitApart({.dataFolder = blocked}, [&](Visit& visit) {
    EXPECT_TRUE(visit.RunUntil([] { return Dialog::Top(); }, kPatience));
    // Stops here if no dialog came, since the lines below dereference it.
    ASSERT_TRUE(Dialog::Top());
    EXPECT_EQ(Dialog::Top()->Title(), "Progress Not Saved");
    EXPECT_THAT(Dialog::Top()->Message(), testing::HasSubstr(blocked.string()));
    Dialog::Top()->Answer(0);
    visit.WinLevel(10);
    EXPECT_FALSE(Dialog::Top());
  });
  // A trial does not save progress, so there is nothing to warn about.
  VisitApart({.dataFolder = blocked, .game = "SliceThePepper"}, [](Visit&) { EXPECT_FALSE(Dialog::Top()); });
}

TEST(RemoteFileTest, AFaultyOneIsLoggedAndTheGamePlays) {
  const TemporaryFolder folder;
  ASSERT_EQ(mkfifo((folder / "fifo.json").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "endless.json");
  const std::filesystem::path files[] = {
      folder / "fifo.json",
      folder / "endless.json",
      folder / "missing.json",
      folder.Write("garbage.json", "{ hot"),
      folder.Write("list.json", "[1, 2]"),
      folder.Write("types.json", R"({"LevelOrder": 7, "GameDescriptions": "maybe", "ShowRateUsAfterLevel": [1]})"),
  };
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file);
    int errors = 0;
    // Listens before the game starts, to catch errors made while loading. A line counts if it
    // names the file or, for the one with wrong types, a key in it.
    const Log::Listener listener([&](LogLevel level, std::string_view line) {
      errors += level == LogLevel::Error &&
                (line.find(file.filename().string()) != line.npos || line.find("GameDescriptions") != line.npos);
    });
    VisitApart({.remoteConfig = file}, [&](Visit& visit) {
      EXPECT_GT(errors, 0);
      visit.WinLevel(1);
    });
  }
}

TEST(TrialTest, TheTemplateGameIsWonByTappingItsPepper) {
  Visit visit({.game = "TemplateMiniGame"});
  const auto tapUntilWon = [] {
    // Looked up on every call, as there may be no game at that moment. The pepper's place is read
    // anew too, so the tap still hits if it moves.
    if (const Ref game = MiniGameSystemManager::CurrentMiniGameManager) {
      Tap(game->MiniGameCamera().WorldToScreen(game->GetNode().FindDescendant("Pepper")->Position()));
    }
    return Visit::LevelNumber() == 2;
  };
  EXPECT_TRUE(visit.RunUntil(tapUntilWon, kPatience));
  EXPECT_EQ(Visit::Money(), 30);
}

TEST(TrialTest, AVariantThatTheGameLacksIsRefused) {
  EXPECT_THROW(SceneContent::For({.game = "TemplateMiniGame", .variant = 1}), std::invalid_argument);
}

}  // namespace
}  // namespace zestivo
