/*
 * Checks the log file and the size-bounded rolling file: whole lines from several threads, one
 * warning for repeated failures, and the right lines kept when space runs out. Files are read back
 * after their writer is flushed or destroyed.
 */
#include "engine/platform/log_file.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sstream>
#include <thread>

#include "engine/platform/files.h"
#include "tests/support/temporary_folder.h"

namespace zestivo {
namespace {

TEST(LogFileTest, KeepsEveryThreadsLinesWholeAndInOrder) {
  constexpr int kThreads = 4;
  constexpr int kLines = 500;
  const TemporaryFolder folder;
  {
    const LogFile log(folder / "game.log", false);
    // Declared after the log, so the threads are joined before the log closes.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([thread] {
        for (int line = 0; line < kLines; ++line) Log::Warning(fmt::format("{} {}", thread, line));
      });
    }
  }

  std::istringstream text(folder.Read("game.log"));
  std::vector<int> counts(kThreads);
  std::string time, level;
  // Threads may interleave, but each one's numbers must count up from 0; a lost line shows as a
  // gap or as a short count.
  for (int thread = 0, line = 0; text >> time >> level >> thread >> line;) {
    ASSERT_EQ(level, "warning:");
    ASSERT_EQ(line, counts.at(thread)++);
  }
  EXPECT_THAT(counts, testing::Each(kLines));
}

TEST(LogFileTest, ItsOwnFailureIsReportedOnceAndStartsNoLoop) {
  const TemporaryFolder folder;
  int warnings = 0;
  const Log::Listener listener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  {
    // A plain file stands where the log's folder should be, so the log cannot be created.
    const LogFile log(folder.Write("file", "") / "game.log", false);
    for (int line = 0; line < 100; ++line) Log::Info("line");
  }

  EXPECT_EQ(warnings, 1);
}

TEST(RollingFileTest, StaysWithinItsBoundAcrossRunsAndKeepsTheNewestLines) {
  const TemporaryFolder folder;
  const auto path = folder / "journals/events";
  for (int run = 0; run < 2; ++run) {
    RollingFile file(path, 16);
    for (int line = 0; line < 4; ++line) file.Append(fmt::format("{}..{}", run, line));
  }
  // A line takes 5 bytes, so three fit in 16 and the fourth starts a new file. The second run goes
  // on after 0..3, so its third line, 1..2, is the next to roll.
  EXPECT_EQ(folder.Read("journals/events.old"), "0..3\n1..0\n1..1\n");
  EXPECT_EQ(folder.Read("journals/events"), "1..2\n1..3\n");

  RollingFile file(path, 16);
  file.Append(std::string(100, 'x'));
  file.Flush();
  // The long line is cut to 15 characters, which with the newline fill the bound of 16.
  EXPECT_EQ(folder.Read("journals/events"), "xxxxxxxxxxxxxxx\n");
}

TEST(RollingFileTest, GivesWayToSavesWhileTheDiskIsAlmostFull) {
  const TemporaryFolder folder;
  int warnings = 0;
  const Log::Listener listener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  RollingFile file(folder / "events");
  {
    const SimulatedFullDisk fullDisk;
    for (int line = 0; line < 100; ++line) {
      file.Append("dropped");
      file.Flush();
    }
  }
  file.Append("kept");
  file.Flush();

  EXPECT_EQ(folder.Read("events"), "kept\n");
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace zestivo
