/*
 * Runs the built program as a child process and judges it from outside, by its exit status, its
 * output and the files it leaves. The first tests cover starts that end by themselves, before a
 * window is needed. Those on the fixture give the program a virtual display, wait for its window
 * and then end it with a signal, or check that it gives up with one line of explanation.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>

#include "engine/platform/build_info.h"
#include "engine/platform/paths.h"
#include "tests/support/virtual_display.h"

namespace zestivo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

Words Command(Words options) {
  options.insert(options.begin(), BuiltProgram("zestivo"));
  return options;
}

// The first line break must be the last character, so two lines or a missing break fail. For empty
// output both sides of that comparison are npos, and it is the search for the text that fails.
MATCHER_P(IsOneLineWith, text, "") { return arg.find('\n') == arg.size() - 1 && arg.find(text) != arg.npos; }

TEST(ProgramTest, AnswersHelpAndVersionWithoutStarting) {
  ChildProcess help(Command({"--help"}));
  ChildProcess version(Command({"--version"}));

  EXPECT_EQ(help.Wait(), 0);
  EXPECT_THAT(help.Output(), HasSubstr("--data-dir DIR"));
  EXPECT_EQ(version.Wait(), 0);
  EXPECT_THAT(version.Output(), IsOneLineWith(BuildInfo::Version()));
  // Asking for the version must not create a data folder in the home folder.
  EXPECT_FALSE(exists(version.Home() / ".local"));
}

TEST(ProgramTest, RefusesWhatItCannotDoInOneLine) {
  const TemporaryFolder files;
  // Neither file can simply be read: opening a pipe that has no writer blocks, and /dev/zero never
  // ends. The program has to check the kind of file first, or the test would hang.
  const std::string fifo = files / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string endless = files / "endless";
  fs::create_symlink("/dev/zero", endless);
  const auto services = [&](const char* text) { return std::string(files.Write("services.json", text)); };
  // Each case pairs the options with a text that the error must contain. The long seed exceeds 64
  // bits, the line break in a level must not split the message, and 1e300 is a valid number but
  // far out of range. The last case has nothing wrong in its options and fails for want of a
  // display.
  const std::pair<Words, std::string> cases[] = {
      {{"--hot"}, "--hot"},
      {{"--size"}, "--size"},
      {{"--size", "540"}, "--size"},
      {{"--size", "0x960"}, "--size"},
      {{"--size", "540x960x2"}, "--size"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "99999999999999999999"}, "--seed"},
      {{"--level", "0"}, "--level"},
      {{"--level", "one\ntwo"}, "--level"},
      {{"--level", "2", "--game", "x"}, "--game"},
      {{"--variant", "1"}, "--game"},
      {{"--game", "NoSuchGame"}, "NoSuchGame"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--services", fifo}, "fifo is not a regular file"},
      {{"--services", endless}, "endless is not a regular file"},
      {{"--services", services(R"({"analytics":{"dependencyCheckSeconds":1e300}})")}, "from 0 to 3600"},
      {{"--services", services(R"({"country":{"timeoutSeconds":1e300}})")}, "from 0 to 3600"},
      {{}, "display"},
  };
  for (const auto& [options, named] : cases) {
    SCOPED_TRACE(testing::PrintToString(options));
    ChildProcess game(Command(options));
    EXPECT_THAT(game.Wait(), testing::AnyOf(1, 2));
    EXPECT_THAT(game.Errors(), IsOneLineWith(named));
    EXPECT_EQ(game.Output(), "");
  }
}

TEST(ProgramTest, NamesAMissingAsset) {
  const TemporaryFolder copy;
  // Works on a copy, so that removing an asset leaves the real ones whole for other tests.
  fs::copy(BuiltProgram("zestivo"), copy / "zestivo");
  fs::copy(Paths::Asset(""), copy / "assets", fs::copy_options::recursive);
  fs::create_directory(copy / "config");
  fs::remove(copy / "assets" / BuildInfo::Assets().back());

  ChildProcess game({copy / "zestivo"});

  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.Errors(), IsOneLineWith(BuildInfo::Assets().back()));
}

class WindowedProgramTest : public testing::Test {
 protected:
  ChildProcess Start(Words options) { return ChildProcess(Command(std::move(options)), {display.Variable()}); }
  // With --sync, xdotool returns only once a visible window matches the name.
  void WaitForWindow() { display.Xdotool({"search", "--sync", "--onlyvisible", "--name", "Zestivo"}); }

  VirtualDisplay display;
};

TEST_F(WindowedProgramTest, LogsToItsDataFolderAndQuitsInGoodOrderOnASignal) {
  for (const int number : {SIGINT, SIGTERM}) {
    ChildProcess game = Start({"--seed", "42"});
    // A signal that came before the program handles it would kill it, and the exit status would
    // not be 0.
    WaitForWindow();
    game.SendSignal(number);

    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(game.Output() + game.Errors(), "");
    EXPECT_THAT(game.Home().Read(".local/share/zestivo/zestivo.log"), HasSubstr("seed 42"));
  }
}

TEST_F(WindowedProgramTest, SaysInOneLineThatThereIsNoGraphicsDriver) {
  // Mesa looks for its drivers in this folder, so it finds none.
  ChildProcess game(Command({}), {display.Variable(), "LIBGL_DRIVERS_PATH=/nonexistent"});

  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.Errors(), IsOneLineWith("OpenGL ES"));
}

TEST_F(WindowedProgramTest, WarnsOnceAboutAnUnwritableDataFolderAndPlaysOn) {
  const TemporaryFolder folder;
  // The parent of this path is a regular file, so the folder cannot be created, whatever rights
  // the user has.
  ChildProcess game = Start({"--data-dir", folder.Write("file", "") / "data"});
  WaitForWindow();
  game.SendSignal(SIGTERM);

  EXPECT_EQ(game.Wait(), 0);
  EXPECT_THAT(game.Errors(), IsOneLineWith("warning: cannot write"));
}

TEST_F(WindowedProgramTest, ASecondCopyOnOneDataFolderSaysSoAndAKilledOneKeepsNobodyOut) {
  const TemporaryFolder data;
  ChildProcess first = Start({"--data-dir", data.Path()});
  // The first copy must hold the folder before the second starts, or either could be the one
  // refused.
  WaitForWindow();
  ChildProcess second = Start({"--data-dir", data.Path()});

  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Errors(), IsOneLineWith("another copy of the game is using " + data.Path().string()));
  // SIGKILL leaves no chance to clean up, so the claim on the folder must end with the process
  // itself.
  first.SendSignal(SIGKILL);
  // Makes sure that the first copy is gone before the third tries the folder.
  first.Wait();
  ChildProcess third = Start({"--data-dir", data.Path()});
  WaitForWindow();
  third.SendSignal(SIGTERM);
  EXPECT_EQ(third.Wait(), 0);
  EXPECT_EQ(third.Errors(), "");
}

}  // namespace
}  // namespace zestivo
