#include "engine/platform/preferences.h"

#include <sys/wait.h>

#include <atomic>
#include <thread>

#include "engine/core/json.h"
#include "engine/core/random.h"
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
  Log::Listener listener{[this](LogLevel, std::string_view) { ++complaints; }};
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossRuns) {
  {
    Preferences preferences(file);
    Preferences::SetInt("int", INT32_MIN);
    Preferences::SetFloat("float", 0.1f);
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
  EXPECT_EQ(Preferences::GetInt("text", 7), 7);
  EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
  SaveLevel(12);
  const std::pair<const char*, const char*> damages[] = {{"{\"level\":1", "preferences.json.damaged"},
                                                         {"[1]", "preferences.json.damaged2"},
                                                         {"", "preferences.json.damaged3"}};
  for (const auto& [bytes, keptAs] : damages) {
    folder.Write("preferences.json", bytes);
    EXPECT_EQ(LoadLevel(), 12);
    EXPECT_TRUE(exists(folder / keptAs));
    EXPECT_EQ(folder.Read(keptAs), bytes);
    EXPECT_EQ(folder.Read("preferences.json"), "{\"level\":12}\n");
  }

  folder.Write("preferences.json", "x");
  folder.Write("preferences.json.bak", "y");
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

TEST_F(PreferencesTest, AFailingDiskIsReportedOnceAndTriedAgainAtTheEnd) {
  const auto blocker = folder / "preferences.json.tmp";
  create_directory(blocker);
  {
    Preferences preferences(file);
    for (int level = 1; level <= 20; ++level) {
      Preferences::SetInt("level", level);
      preferences.Commit();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(Eventually([&] { return complaints > 0; }));
    EXPECT_EQ(Preferences::GetInt("level"), 20);
    remove(blocker);
  }

  EXPECT_EQ(LoadLevel(), 20);
  EXPECT_EQ(complaints, 1);
}

int64_t NowInMilliseconds() { return std::chrono::steady_clock::now().time_since_epoch() / 1ms; }

/// Every frame writes two values that must agree, and the time.
[[noreturn]] void PlayUntilKilled() {
  const SystemClock clock;
  Engine engine(clock, {});
  for (int level = Preferences::GetInt("level");; ++level) {
    Preferences::SetInt("level", level);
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
    EXPECT_TRUE(Eventually([&] { return folder.Read("preferences.json") != before; }));
    std::this_thread::sleep_for(round == 0 ? 1500ms : 1us * random.Int(0, 30'000));
    const int64_t killedAt = NowInMilliseconds();
    kill(player, SIGKILL);
    waitpid(player, nullptr, 0);

    const Table saved = ParseJson(folder.Read("preferences.json")).As<Table>();
    EXPECT_EQ(saved.At("money").As<int64_t>(), saved.At("level").As<int64_t>() * 10);
    EXPECT_LT(killedAt - std::stoll(saved.At("time").As<std::string>()), 1000);
  }
}

}  // namespace
}  // namespace zestivo
