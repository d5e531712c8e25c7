/*
 * Checks that preferences survive restarts, damaged files, full disks and kills. Each Preferences
 * object plays one run of the game: the static calls work on the one that is alive, and what they
 * set is in the file once it is gone, unless saving was stopped or failed. Later runs read that
 * file, or the spare .bak copy when the file is damaged; the damaged one is then kept under
 * another name and a good one takes its place. A listener in the fixture gathers log lines for the
 * tests that check what was reported.
 */
#include "engine/platform/preferences.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

using namespace std::chrono_literals;

class PreferencesTest : public testing::Test {
 protected:
  void SaveLevel(int level) {
    Preferences preferences(file);
    Preferences::SetInt("level", level);
  }

  int LoadLevel() {
    Preferences preferences(file);
    return Preferences::GetInt("level", -1);
  }

  TemporaryDataFolder folder;
  const std::filesystem::path file = folder / "preferences.json";
  std::atomic<int> complaints = 0;
  Log::Listener listener{[this](LogLevel level, std::string_view line) {
    if (level != LogLevel::Info) ++complaints;
    const std::scoped_lock lock(linesMutex);
    lines += std::string(line) + "\n";
  }};
  std::mutex linesMutex;
  std::string lines;

  bool WasLogged(std::string_view text) {
    const std::scoped_lock lock(linesMutex);
    return lines.find(text) != lines.npos;
  }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossRuns) {
  {
    Preferences preferences(file);
    Preferences::SetInt("int", INT32_MIN);
    Preferences::SetFloat("float", 0.1f);
    // NaN has no form in JSON; the value from the line before is expected to stay.
    Preferences::SetFloat("float", NAN);
    Preferences::SetFloat("whole", 3);
    Preferences::SetString("text", "jalapeño\n");
    Preferences::SetInt("gone", 1);
    Preferences::Remove("gone");
  }
  Preferences preferences(file);

  EXPECT_EQ(Preferences::GetInt("int"), INT32_MIN);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_EQ(Preferences::GetFloat("whole"), 3);
  EXPECT_EQ(Preferences::GetString("text"), "jalapeño\n");
  // A value of another type counts as absent: text is not converted, and the fallback comes back.
  EXPECT_EQ(Preferences::GetInt("text", 7), 7);
  EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
  SaveLevel(12);
  const std::pair<const char*, const char*> damages[] = {{"{\"level\":1", "preferences.json.damaged"},
                                                         {"[1]", "preferences.json.damaged2"},
                                                         {"", "preferences.json.damaged3"}};
  // The damages are JSON cut short, valid JSON that is no object, and an empty file. Files set
  // aside earlier stay in place, so each round ends up with a new name.
  for (const auto& [bytes, keptAs] : damages) {
    folder.Write("preferences.json", bytes);
    EXPECT_EQ(LoadLevel(), 12);
    EXPECT_TRUE(exists(folder / keptAs));
    EXPECT_EQ(folder.Read(keptAs), bytes);
    EXPECT_EQ(folder.Read("preferences.json"), "{\"level\":12}\n");
  }

  folder.Write("preferences.json", "x");
  folder.Write("preferences.json.bak", "y");
  // With both copies damaged the run starts empty, and saving must still work afterwards.
  EXPECT_EQ(LoadLevel(), -1);
  SaveLevel(1);
  EXPECT_EQ(LoadLevel(), 1);
}

TEST_F(PreferencesTest, ClearedValuesDoNotComeBackFromTheSpareCopy) {
  SaveLevel(12);
  {
    Preferences preferences(file);
    Preferences::Clear();
  }
  // Ruining the file makes the next load turn to the spare copy, which must no longer hold 12.
  folder.Write("preferences.json", "x");

  EXPECT_EQ(LoadLevel(), -1);
}

TEST_F(PreferencesTest, AfterStopSavingWritesLastOnlyForTheRun) {
  SaveLevel(12);
  {
    Preferences preferences(file);
    Preferences::StopSaving();
    Preferences::SetInt("level", 99);
    preferences.Commit();
    EXPECT_EQ(Preferences::GetInt("level"), 99);
  }

  EXPECT_EQ(LoadLevel(), 12);
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndTheSaveIsTriedAgain) {
  testing::internal::CaptureStderr();
  {
    Preferences preferences(file);
    {
      const SimulatedFullDisk fullDisk;
      for (int level = 1; level <= 20; ++level) {
        Preferences::SetInt("level", level);
        preferences.Commit();
        std::this_thread::sleep_for(1ms);
      }
      ASSERT_TRUE(Eventually([&] { return complaints > 0; }));
      EXPECT_EQ(Preferences::GetInt("level"), 20);
    }
    // Nothing changes any more, and still the level reaches the disk once there is room.
    ASSERT_TRUE(Eventually([&] {
      preferences.Commit();
      std::this_thread::sleep_for(10ms);
      return folder.Read("preferences.json") == "{\"level\":20}\n";
    }));
  }
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_EQ(complaints, 1);
  EXPECT_EQ(std::ranges::count(errors, '\n'), 1);
  EXPECT_THAT(errors, testing::HasSubstr("Progress cannot be saved for lack of disk space"));
  EXPECT_EQ(LoadLevel(), 20);
}

TEST_F(PreferencesTest, ALinkPlantedBesideTheFileIsNeverFollowed) {
  const std::filesystem::path victim = folder.Write("victim", "mine");
  // A write that opened one of these names and followed the link would overwrite the victim.
  for (const char* name : {"preferences.json.tmp", "preferences.json.bak.tmp", "preferences.json.tmp-000000"}) {
    create_symlink(victim, folder / name);
  }
  SaveLevel(3);

  EXPECT_EQ(folder.Read("victim"), "mine");
  EXPECT_EQ(LoadLevel(), 3);
  // What a write cut short leaves behind is cleared by the next one.
  folder.Write("preferences.json.tmp-abc123", "{}");
  SaveLevel(4);
  EXPECT_FALSE(exists(folder / "preferences.json.tmp-abc123"));
}

TEST_F(PreferencesTest, WhatIsNoRegularFileOfASaneSizeIsTakenForDamaged) {
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> plants[] = {
      {"a FIFO", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a link to an endless device", [](const auto& path) { create_symlink("/dev/zero", path); }},
      {"a link to a good file", [this](const auto& path) { create_symlink(folder.Write("good", "{}"), path); }},
      {"a folder", [](const auto& path) { create_directory(path); }},
      {"a huge file", [this](const auto& path) { resize_file(folder.Write(path.filename(), ""), kMaxReadBytes + 1); }},
  };
  for (const auto& [what, plant] : plants) {
    SCOPED_TRACE(what);
    SaveLevel(12);
    std::filesystem::remove(file);
    plant(file);
    // The 12 has to come from the spare copy. The linked good file holds no level, so following
    // that link would give -1 instead.
    EXPECT_EQ(LoadLevel(), 12);
    EXPECT_TRUE(WasLogged("preferences.json is damaged"));
    // This looks at the entry itself; a plain status call would follow a link and report on its
    // target.
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      if (entry.path().filename().string().starts_with("preferences.json.damaged")) remove_all(entry.path());
    }
  }
}

TEST_F(PreferencesTest, ValuesThatFailTheCheckAreSetAsideAsDamaged) {
  // An empty result means that the values are fit. A missing level passes, but 10.0 does not,
  // since it is no integer, and neither does the text "10" or a negative level.
  const auto check = [](const Table& values) -> std::string {
    const Value* level = values.Find("level");
    return !level || (level->Is<int64_t>() && level->As<int64_t>() >= 0) ? "" : "the level is unfit";
  };
  SaveLevel(7);
  for (const char* stored : {R"({"level":10.0})", R"({"level":"10"})", R"({"level":-5})"}) {
    SCOPED_TRACE(stored);
    folder.Write("preferences.json", stored);
    {
      Preferences preferences(file, check);
      EXPECT_EQ(Preferences::GetInt("level", -1), 7);
    }
    EXPECT_TRUE(WasLogged("the level is unfit"));
    EXPECT_EQ(folder.Read("preferences.json.damaged"), stored);
    EXPECT_EQ(folder.Read("preferences.json"), "{\"level\":7}\n");
    // Frees the name for the next round, whose file would otherwise be set aside under another
    // one.
    std::filesystem::remove(folder / "preferences.json.damaged");
  }
}

// On Linux the steady clock is shared by all processes, so the parent can compare its own reading
// with the time that the child wrote.
int64_t NowInMilliseconds() { return std::chrono::steady_clock::now().time_since_epoch() / 1ms; }

/// Every frame writes two values that must agree, and the time.
[[noreturn]] void PlayUntilKilled() {
  const SystemClock clock;
  Engine engine(clock, {});
  for (int level = Preferences::GetInt("level");; ++level) {
    Preferences::SetInt("level", level);
    // The padding makes each write longer, which gives a kill more chance to land in the middle of
    // one.
    Preferences::SetString("padding", std::string(20'000, 'a' + level % 26));
    Preferences::SetString("time", std::to_string(NowInMilliseconds()));
    Preferences::SetInt("money", level * 10);
    engine.RunFrame();
    std::this_thread::sleep_for(200us);
  }
}

TEST_F(PreferencesTest, AKillLosesNeitherTheFileNorHalfAFrameNorMoreThanASecond) {
  RandomStream random(5);
  for (int round = 0; round < 25; ++round) {
    const std::string before = folder.Read("preferences.json");
    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) PlayUntilKilled();
    // Waits until this round's player has saved at least once, so that the checks do not judge the
    // previous round's file.
    EXPECT_TRUE(Eventually([&] { return folder.Read("preferences.json") != before; }));
    // The first round goes on for 1.5 seconds, longer than the loss allowed, so a single save at
    // the start is not enough. The others are cut off after a random 0 to 30 milliseconds.
    std::this_thread::sleep_for(round == 0 ? 1500ms : 1us * random.Int(0, 30'000));
    const int64_t killedAt = NowInMilliseconds();
    kill(player, SIGKILL);
    waitpid(player, nullptr, 0);

    const Table saved = ParseJson(folder.Read("preferences.json")).As<Table>();
    // Both values must come from one frame: level 37 needs money 370, while a save taken between
    // the two calls would hold 360.
    EXPECT_EQ(saved.At("money").As<int64_t>(), saved.At("level").As<int64_t>() * 10);
    EXPECT_LT(killedAt - std::stoll(saved.At("time").As<std::string>()), 1000);
  }
}

}  // namespace
}  // namespace zestivo
