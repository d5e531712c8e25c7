/*
 * Tests the player's data from its bytes on disk up to the UserData calls. Some tests work on a
 * PlayerDataFile directly: plant a file, open it, set a value, request a write, wait for it and
 * compare the bytes. Others plant a file if they need one, call Start to load the core, and then
 * go through UserData. Expected content is compared byte for byte as UTF-16, so order of keys and
 * form of numbers count as well.
 */
#include "sdk/core/user_data.h"

#include <sys/stat.h>

#include <cmath>
#include <thread>

#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/quit_request.h"
#include "sdk/core/player_data_file.h"
#include "tests/sdk/core/core_test.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace zestivo::sdk {
namespace {

// Writes each 16-bit unit as two bytes, low byte first unless bigEndian is set: the letter A,
// 0x0041, becomes 41 00 or 00 41.
std::string Bytes(std::u16string_view text, bool bigEndian = false) {
  std::string bytes;
  for (const char16_t unit : text) {
    for (const int shift : {bigEndian ? 8 : 0, bigEndian ? 0 : 8}) bytes += static_cast<char>(unit >> shift);
  }
  return bytes;
}

class UserDataTest : public EngineTest {
 protected:
  // Kept out of the constructor so that a test can put a file in place before the core loads.
  void Start() { engine.Load(CoreStartUpList()); }

  TemporaryDataFolder folder;
  // Initialized from folder, so it has to be declared after it.
  const std::filesystem::path file = folder.Path() / "playerData.bin";
};

TEST_F(UserDataTest, KeepsAnotherProgramsValuesThroughASave) {
  // Left without its closing brace, so that the expected text can append the new key. The big
  // number is 2^53 + 1, which a double cannot hold, and 2.0 must not turn into 2.
  const std::u16string content =
      uR"({"name":"Çili 辣椒 🌶","deep":{"list":[1,2.0,null,true,{}]},"big":9007199254740993)";
  // Without a byte order mark, with one and a trailing line break, and big-endian. Each is saved
  // back in the same form: little-endian, no mark.
  for (const std::string& bytes :
       {Bytes(content + u"}"), Bytes(u"\uFEFF" + content + u"}\r\n"), Bytes(u"\uFEFF" + content + u"}", true)}) {
    WriteFileAtomically(file, bytes);
    PlayerDataFile store(file);
    EXPECT_EQ(store.Find("name"), Value("Çili 辣椒 🌶"));
    store.Set("K", 5);
    store.RequestWrite();
    // The write has to be finished before the file is read back.
    store.WaitForWrites();
    EXPECT_EQ(ReadFile(file), Bytes(content + uR"(,"K":5})"));
  }
}

TEST_F(UserDataTest, SetsADamagedFileAsideAndStaysUsable) {
  const std::string whole = Bytes(uR"({"a":[1,"🌶"]})");
  // Half a million open brackets would overflow the stack of a parser that recursed without a
  // limit.
  std::vector<std::string> damaged = {Bytes(u"[1]"), Bytes(u"{\"a\":" + std::u16string(500'000, u'['))};
  // Cuts at 1, 4, 7 and so on, so odd lengths also split a 16-bit unit in half.
  for (size_t length = 1; length < whole.size(); length += 3) damaged.push_back(whole.substr(0, length));
  for (int i = 0; i < 10; ++i) {
    std::generate_n(std::back_inserter(damaged.emplace_back()), 64, [] { return static_cast<char>(Random().Bits()); });
  }
  for (const std::string& bytes : damaged) {
    WriteFileAtomically(file, bytes);
    PlayerDataFile store(file);
    const auto setAside = file.string() + ".damaged";
    EXPECT_EQ(ReadFile(setAside), bytes);
    // Without this, a copy left from one pass could hide that the next pass made none.
    std::filesystem::remove(setAside);
    store.Set("K", 5);
    store.RequestWrite();
    store.WaitForWrites();
    EXPECT_EQ(ReadFile(file), Bytes(uR"({"K":5})"));
  }
  EXPECT_TRUE(WasLogged("Cannot read"));
}

TEST_F(UserDataTest, ConvertsOnlyWhenGivenADefault) {
  WriteFileAtomically(file, Bytes(uR"({"one":1,"text":"12","list":[1,2],"big":300,"none":null})"));
  Start();
  EXPECT_EQ(UserData::Load<int64_t>("one"), 1);
  // Without a default the type must match exactly, and whole numbers are held as int64_t.
  EXPECT_ANY_THROW(UserData::Load<int>("one"));
  EXPECT_EQ(UserData::Load("one", 0.0), 1.0);
  EXPECT_TRUE(UserData::Load("one", false));
  EXPECT_EQ(UserData::Load("text", 0), 12);
  EXPECT_EQ(UserData::Load("list", std::vector<int>()), (std::vector{1, 2}));
  // Null is a proper value for OptionalText, so the default is not used.
  EXPECT_EQ(UserData::Load<OptionalText>("none", "default"), std::nullopt);
  EXPECT_THROW(UserData::Load<int>("missing"), std::out_of_range);
}

TEST_F(UserDataTest, AValueThatDoesNotConvertReadsAsTheDefaultAndIsLoggedOnce) {
  WriteFileAtomically(file, Bytes(uR"({"big":300,"none":null,"text":"hot","list":[1]})"));
  Start();
  // Three rounds of five reads make 15 failures, but over four keys: none is read as two types and
  // still logs once.
  for (int read = 0; read < 3; ++read) {
    // 300 does not fit in a uint8_t, which ends at 255.
    EXPECT_EQ(UserData::Load<uint8_t>("big", 7), 7);
    EXPECT_EQ(UserData::Load("none", 0.5), 0.5);
    EXPECT_EQ(UserData::Load<std::string>("none", "default"), "default");
    EXPECT_EQ(UserData::Load("text", -1), -1);
    EXPECT_TRUE(UserData::Load("list", true));
  }
  // Once for each key.
  EXPECT_EQ(std::ranges::count_if(logLines, [](const std::string& line) { return line.find("unfit") != line.npos; }),
            4);
}

TEST_F(UserDataTest, ANumberThatIsNotFiniteIsNeverKept) {
  Start();
  UserData::Save("sum", 1.5);
  // JSON cannot express these numbers. Each save is refused and the earlier 1.5 stays.
  for (const double number : {INFINITY, -INFINITY, NAN}) UserData::Save("sum", number);
  UserData::Save("float", std::numeric_limits<float>::infinity());
  UserData::ForceSyncSaveData();

  EXPECT_EQ(ReadFile(file), Bytes(uR"({"sum":1.5})"));
  EXPECT_TRUE(WasLogged("not a number to keep"));
}

TEST_F(UserDataTest, WhatIsNoRegularFileOfASaneSizeIsSetAside) {
  const std::pair<const char*, std::function<void()>> plants[] = {
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
      {"a huge file", [&] { std::filesystem::resize_file(folder.Write("playerData.bin", ""), kMaxReadBytes + 2); }},
  };
  for (const auto& [what, plant] : plants) {
    SCOPED_TRACE(what);
    plant();
    PlayerDataFile store(file);
    store.Set("K", 5);
    store.RequestWrite();
    store.WaitForWrites();
    EXPECT_EQ(ReadFile(file), Bytes(uR"({"K":5})"));
    // The next plant needs a free name: mkfifo and create_symlink both fail on an existing one.
    std::filesystem::remove(file.string() + ".damaged");
    std::filesystem::remove(file);
  }
}

TEST_F(UserDataTest, ALinkPlantedAtTheTemporaryNameIsNeverFollowed) {
  const std::filesystem::path victim = folder.Write("victim", "mine");
  // A save that opened this name and followed the link would overwrite the victim.
  std::filesystem::create_symlink(victim, folder / "playerData.bin.tmp");
  Start();
  UserData::Save("K", 5);
  UserData::ForceSyncSaveData();

  EXPECT_EQ(folder.Read("victim"), "mine");
  EXPECT_EQ(ReadFile(file), Bytes(uR"({"K":5})"));
}

TEST_F(UserDataTest, AFullDiskIsReportedOnceAndTheSaveIsTriedAgain) {
  Start();
  testing::internal::CaptureStderr();
  {
    const SimulatedFullDisk fullDisk;
    // Five saves fail in a row, yet just one line may reach stderr. The last value, 4, is the one
    // expected on disk later.
    for (int count = 0; count < 5; ++count) {
      UserData::Save("K", count);
      RunFrames();
      UserData::ForceSyncSaveData();
    }
  }
  // No further save is asked for, and still the data reaches the disk once there is room.
  EXPECT_TRUE(Eventually([&] {
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadFile(file) == Bytes(uR"({"K":4})");
  }));
  // Finishes outstanding work before the captured output is read.
  UserData::ForceSyncSaveData();
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_EQ(std::ranges::count(errors, '\n'), 1);
  EXPECT_THAT(errors, testing::HasSubstr("The player's data cannot be saved for lack of disk space"));
  EXPECT_TRUE(WasLogged("The player's data is saved again"));
}

TEST_F(UserDataTest, TheFileIsWholeAndMovesOnWhileTheStoreKeepsChanging) {
  Start();
  int count = 0;
  // Saves a new count each frame until the file shows at least 100. The limit of a million turns a
  // file that never catches up into a failure rather than an endless loop.
  for (int written = 0; written < 100 && count < 1'000'000;) {
    UserData::Save("count", ++count);
    RunFrames();
    // A fresh store parses the file as it is at this moment. Were it half written, the key would
    // be missing and value() would throw.
    if (std::filesystem::exists(file)) written = ConvertTo<int>(PlayerDataFile(file).Find("count").value());
  }
  EXPECT_LT(count, 1'000'000);
  UserData::Save("count", -1);
  // Losing focus has to save before it returns, since the file is read straight after.
  engine.SetFocused(false);
  EXPECT_EQ(ReadFile(file), Bytes(uR"({"count":-1})"));
}

TEST_F(UserDataTest, DeletedDataIsNotWrittenBackWhileQuitting) {
  Start();
  Preferences::SetInt("level", 3);
  UserData::Save("K", 5);
  RunFrames();
  UserData::DeleteUserData();
  EXPECT_FALSE(UserData::HasKey("K"));
  // A save after the deletion must not bring the file back, neither in the next frame nor on
  // quitting.
  UserData::Save("late", 1);
  RunFrames();
  engine.Quit();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(Preferences::Has("level"));
  EXPECT_TRUE(IsQuitRequested());
}

TEST_F(UserDataTest, TakesOverOnlyWhatThePreferencesHoldAndOnlyOnce) {
  Start();
  std::vector<Value> changes;
  UserData::Save("kept", "stored");
  UserData::Save("moved", 1);
  UserData::AddAlteringCallback("moved", [&](const Value& value) { changes.push_back(value); });
  // Stands for a value held in the preferences under a key that the store has too. There is none
  // for kept, so that one keeps its stored text.
  Preferences::SetInt("moved", 2);

  EXPECT_EQ(UserData::Load("kept", "default", true), "stored");
  EXPECT_EQ(UserData::Load("moved", 0, true), 2);
  UserData::Save("moved", 3);
  // The preference was taken over once already, so it no longer overrides the newer 3.
  EXPECT_EQ(UserData::Load("moved", 0, true), 3);
  // The callback was added after the first save, so 1 is not among the changes, but the takeover
  // is.
  EXPECT_EQ(changes, (List{2, 3}));
}

}  // namespace
}  // namespace zestivo::sdk
