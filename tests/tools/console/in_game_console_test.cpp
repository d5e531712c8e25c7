/*
 * Drives a console through the engine's static log and reads back what it kept. Lines are captured
 * as soon as they are logged, whereas the count and shift notices wait in a queue until
 * RunMainThreadWork is called. That queue takes nothing until OnIdentifier has matched the device
 * against the allow-list, so tests that count notices call Allow first. Limits and type filters
 * are set through the static InGameConsoleConfig and reach the console from there.
 */
#include "tools/console/core/in_game_console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "tools/console/core/in_game_console_config.h"
#include "tools/console/core/sha256.h"

namespace zestivo::console {
namespace {

using testing::ElementsAre;

constexpr const char* kListedId = "6f1ed002-ab5d-42a1-9c1e-0b1f7d9a3c55";

/// A console whose allow-list holds `kListedId` alone, with counters on its main-thread notices.
class ConsoleTest : public testing::Test {
 protected:
  ConsoleTest() {
    console.LogCountChanged.Connect([this] { ++countChanges; });
    console.LogsShifted.Connect([this] { ++shifts; });
  }

  // Opens the gate and then drains the work which that leaves behind, so a test continues with an
  // empty queue and can count its own notices.
  void Allow() {
    console.OnIdentifier(kListedId);
    console.RunMainThreadWork();
  }

  // Reads upwards from index 0 until the console refuses the index, so the result runs from the
  // oldest entry to the newest.
  std::vector<std::string> Conditions() const {
    std::vector<std::string> conditions;
    LogEntry entry;
    for (int i = 0; console.TryGetLogItem(i, entry); ++i) conditions.push_back(entry.condition);
    return conditions;
  }

  static void LogLines(int count, std::string_view prefix = "line ") {
    for (int i = 0; i < count; ++i) Log::Info(fmt::format("{}{}", prefix, i));
  }

  // The console takes the list as a callback that returns digests, so the plain identifier is
  // hashed here and compared as a hash.
  InGameConsole console{[] { return std::vector<std::string>{Sha256(kListedId)}; }};
  int countChanges = 0;
  int shifts = 0;
};

TEST_F(ConsoleTest, KeepsTheNewestEntriesWithinTheLimitAndSaysWhenTheyShift) {
  Allow();
  LogLines(201);
  console.RunMainThreadWork();
  EXPECT_EQ(countChanges, 200);
  EXPECT_EQ(shifts, 1);
  EXPECT_EQ(console.LogCount(), 200);
  EXPECT_EQ(Conditions().front(), "line 1");

  InGameConsoleConfig::SetMaxTrackedLogCount(50);
  EXPECT_EQ(console.LogCount(), 200) << "a lowered limit waits for the next append";
  // This append makes 201 entries and trims to the new limit in one go: the 151 oldest are dropped
  // and 50 remain, the warning among them.
  Log::Warning("after");
  EXPECT_EQ(console.LogCount(), 50);
  EXPECT_EQ(Conditions().back(), "after");

  LogEntry entry;
  // Valid indices run from 0 to LogCount() - 1, here 49; an index on either side of that is
  // refused with false.
  EXPECT_FALSE(console.TryGetLogItem(-1, entry));
  EXPECT_FALSE(console.TryGetLogItem(50, entry));
  ASSERT_TRUE(console.TryGetLogItem(49, entry));
  EXPECT_EQ(entry.type, LogType::Warning);
}

TEST_F(ConsoleTest, ClampsTheLimitOnBothSides) {
  // A limit of zero is raised to one, so each line replaces the one before it and only the last of
  // three is left.
  InGameConsoleConfig::SetMaxTrackedLogCount(0);
  LogLines(3);
  EXPECT_THAT(Conditions(), ElementsAre("line 2"));

  InGameConsoleConfig::SetMaxTrackedLogCount(-7);
  LogLines(2);
  EXPECT_EQ(console.LogCount(), 1);

  InGameConsoleConfig::SetMaxTrackedLogCount(2'000'000'000);
  // Ten lines more than the ceiling are logged, so the count can only match if the huge requested
  // limit was cut down.
  LogLines(InGameConsole::kMostTrackedLogCount + 10);
  EXPECT_EQ(console.LogCount(), InGameConsole::kMostTrackedLogCount);
}

TEST_F(ConsoleTest, RecordsOnlyTheAllowedTypes) {
  InGameConsoleConfig::SetTrackingLogTypes(true, false, false, false, false);
  Log::Info("info");
  Log::Warning("warning");
  Log::Error("error");
  EXPECT_THAT(Conditions(), ElementsAre("error"));
}

// Detaching from inside the engine's log callback, whose lock is held while it delivers, must not wait for that lock.
TEST_F(ConsoleTest, StopsAfterTheFirstExceptionWithoutDeadlockingTheLog) {
  int exceptions = 0;
  console.ExceptionOccured.Connect([&] { ++exceptions; });
  // Exceptions are untracked here, but the stop flag is on from the start and overrides that. The
  // list therefore ends with "before" and the exception, and "after" is no longer recorded.
  InGameConsoleConfig::SetTrackingLogTypes(true, true, true, true, false);
  Log::Info("before");

  // The exception is logged on another thread so that the wait for it can have a time limit. The
  // ready future also makes that thread's change to the plain int visible to the checks below.
  auto logged = std::async(std::launch::async, [] { Log::Exception(std::runtime_error("boom"), "a test"); });
  ASSERT_EQ(logged.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the log deadlocked";

  EXPECT_EQ(exceptions, 1);
  EXPECT_FALSE(console.IsAttached());
  Log::Info("after");
  ASSERT_EQ(console.LogCount(), 2) << "an exception is kept even when its type is not tracked";
  LogEntry entry;
  console.TryGetLogItem(1, entry);
  EXPECT_EQ(entry.type, LogType::Exception);

  console.RunMainThreadWork();  // unsubscribes, on the main thread
  InGameConsoleConfig::SetStopAfterAnyException(false);
  EXPECT_TRUE(InGameConsoleConfig::StopAfterAnyException()) << "a detached console takes no setting";
}

TEST_F(ConsoleTest, WithoutTheStopFlagAnUntrackedExceptionIsDroppedButStillAnnounced) {
  int exceptions = 0;
  console.ExceptionOccured.Connect([&] { ++exceptions; });
  // With the flag off the console stays attached and the type filter applies to exceptions as
  // well; the signal is raised either way.
  InGameConsoleConfig::SetStopAfterAnyException(false);
  InGameConsoleConfig::SetTrackingLogTypes(true, true, true, true, false);
  Log::Exception(std::runtime_error("boom"), "a test");
  Log::Info("after");
  EXPECT_EQ(exceptions, 1);
  EXPECT_TRUE(console.IsAttached());
  EXPECT_THAT(Conditions(), ElementsAre("after"));
}

TEST_F(ConsoleTest, StopFlagRaisesOnlyOnAChange) {
  int changes = 0;
  InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Connect([&](bool) { ++changes; });
  // The flag is already true in a new console, so this call is silent and the next one is the
  // first real change.
  InGameConsoleConfig::SetStopAfterAnyException(true);
  EXPECT_EQ(changes, 0);
  InGameConsoleConfig::SetStopAfterAnyException(false);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(InGameConsoleConfig::StopAfterAnyException());
}

// Until the gate opens nothing drains the queue, so nothing may go into it.
TEST_F(ConsoleTest, PostsNothingUntilTheDeviceIsAllowed) {
  // With the limit at 200, these lines push out 800 entries. Capture goes on while the gate is
  // undecided, but those shifts are neither queued now nor made up for later.
  LogLines(1000);
  EXPECT_EQ(console.PendingActionCount(), 0u);
  EXPECT_EQ(console.LogCount(), 200);

  int allowed = 0;
  console.DeviceAllowed.Connect([&] { ++allowed; });
  Allow();
  Log::Info("shown");
  // The list is already full, so "shown" replaces the oldest entry and posts a single action, the
  // shift counted below.
  EXPECT_EQ(console.PendingActionCount(), 1u);
  console.RunMainThreadWork();
  EXPECT_EQ(allowed, 1);
  EXPECT_EQ(shifts, 1);
}

TEST_F(ConsoleTest, KeepsEachThreadsLinesInOrder) {
  // The 8 threads log 3200 lines together, which would not fit the usual 200; a dropped line would
  // break the numbering checked below.
  InGameConsoleConfig::SetMaxTrackedLogCount(InGameConsole::kMostTrackedLogCount);
  constexpr int kThreads = 8;
  constexpr int kLines = 400;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) threads.emplace_back([t] { LogLines(kLines, fmt::format("{} ", t)); });
  for (std::thread& thread : threads) thread.join();

  ASSERT_EQ(console.LogCount(), kThreads * kLines) << "every line is in before the loggers return";
  // Holds the next number expected from each thread. The threads may interleave in any way, but
  // within one thread the numbers must rise by one without a gap.
  std::vector<int> next(kThreads, 0);
  for (const std::string& condition : Conditions()) {
    // Reading stops at the space, so "3 17" gives thread 3.
    const int thread = std::stoi(condition);
    EXPECT_EQ(condition, fmt::format("{} {}", thread, next[thread]++));
  }
}

// One row of the gate test. The callback returns nullopt for a list that could not be read, which
// differs from a list without entries.
struct GateCase {
  const char* name;
  std::optional<std::string> id;
  std::function<std::optional<std::vector<std::string>>()> allowList;
};

std::optional<std::vector<std::string>> Listed(std::string id) { return std::vector<std::string>{Sha256(id)}; }

// A listed installation is admitted; everything else refuses, and the refused console costs nothing afterwards.
TEST(ConsoleGateTest, AdmitsOnlyAListedInstallation) {
  // Digests are compared as text with case respected, so a list in capitals admits nobody, even
  // though it stands for the same hash.
  const std::string upper = [] {
    std::string digest = Sha256(kListedId);
    std::ranges::transform(digest, digest.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return digest;
  }();
  // Only the first row is admitted. The last one shows that an exception thrown by the list
  // callback ends in a refusal and does not escape to the caller.
  const GateCase cases[] = {
      {"listed", kListedId, [] { return Listed(kListedId); }},
      {"not listed", "another-id", [] { return Listed(kListedId); }},
      {"upper-case digest", kListedId, [&] { return std::optional(std::vector{upper}); }},
      {"empty id", "", [] { return Listed(""); }},
      {"no id", std::nullopt, [] { return Listed(""); }},
      {"all-zero id", "00000000-0000-0000-0000-000000000000",
       [] { return Listed("00000000-0000-0000-0000-000000000000"); }},
      {"missing or damaged list", kListedId, [] { return std::optional<std::vector<std::string>>(); }},
      {"failing list", kListedId, []() -> std::optional<std::vector<std::string>> { throw std::runtime_error("io"); }},
  };
  for (const GateCase& gate : cases) {
    SCOPED_TRACE(gate.name);
    // The gate decides once for each console, so every row needs a new one.
    InGameConsole console(gate.allowList);
    const auto logLines = [](int count) {
      for (int i = 0; i < count; ++i) Log::Info("line");
    };
    // Logged before the decision, so that a refusal has captured lines to discard.
    logLines(5);
    console.OnIdentifier(gate.id);
    console.OnIdentifier(kListedId);  // decided already
    const bool listed = std::string_view(gate.name) == "listed";
    EXPECT_EQ(console.GateState(), listed ? InGameConsole::Gate::Allowed : InGameConsole::Gate::Refused);
    if (listed) continue;

    EXPECT_EQ(console.LogCount(), 0) << "what was captured before the gate goes";
    EXPECT_FALSE(console.RunMainThreadWork()) << "the pump can stop";
    logLines(1000);
    EXPECT_EQ(console.LogCount(), 0);
    EXPECT_EQ(console.PendingActionCount(), 0u);
  }
}

}  // namespace
}  // namespace zestivo::console
