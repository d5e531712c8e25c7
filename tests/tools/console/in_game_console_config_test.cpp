/*
 * Checks the console's configuration layer from the hash upwards: the SHA-256 text form, the
 * parsing of the allow-list built on such hashes, and the settings that reach listeners through
 * signals. No console is created here, so the settings test sees what the setters raise before a
 * console adjusts it.
 */
#include "tools/console/core/in_game_console_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/console/core/sha256.h"

namespace zestivo::console {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

TEST(Sha256Test, WritesTheDigestInLowerCaseHexadecimal) {
  EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(AllowListTest, ReadsOnlyAWellFormedList) {
  // Keeps a refused document apart from an empty list: an empty array gives an empty vector, a
  // damaged document gives nullopt.
  const auto ids = [](std::string_view json) {
    auto config = InGameConsoleConfigObject::Deserialize(json);
    return config ? std::optional(config->AllowedUserAdIds()) : std::nullopt;
  };
  EXPECT_THAT(ids(R"({"_hashedIDFAs": ["ab", "cd"], "other": 1})"), Optional(ElementsAre("ab", "cd")));
  EXPECT_THAT(ids(R"({"_hashedIDFAs": []})"), Optional(IsEmpty()));
  // One wrong element refuses the whole list: ["ab", 3] is not read as ["ab"].
  for (const char* damaged : {"", "{", "[]", R"({"other": []})", R"({"_hashedIDFAs": "ab"})",
                              R"({"_hashedIDFAs": ["ab", 3]})", R"({"_hashedIDFAs": [null]})"}) {
    EXPECT_EQ(ids(damaged), std::nullopt) << damaged;
  }
}

TEST(AllowListTest, ShipsEmpty) { EXPECT_THAT(InGameConsoleConfig::AllowedUsers(), Optional(IsEmpty())); }

TEST(ConsoleConfigTest, SettersRaiseWhatTheyAreGiven) {
  std::vector<int> counts;
  std::vector<LogTypeSet> types;
  // The signals outlive the test: the listeners must go with the lists they fill.
  const auto countListener =
      InGameConsoleConfig::MaxTrackedLogCountIsChanged.Connect([&](int count) { counts.push_back(count); });
  const auto typeListener =
      InGameConsoleConfig::LogTypeHandlingIsChanged.Connect([&](LogTypeSet set) { types.push_back(set); });
  InGameConsoleConfig::SetMaxTrackedLogCount(0);
  InGameConsoleConfig::SetTrackingLogTypes(false, false, false, false, false);
  // The omitted fifth flag is the exception type and defaults to on, which is why Exception
  // appears in the second set.
  InGameConsoleConfig::SetTrackingLogTypes(true, false, true, false);
  EXPECT_THAT(counts, ElementsAre(0));
  EXPECT_THAT(types, ElementsAre(0, Bit(LogType::Error) | Bit(LogType::Warning) | Bit(LogType::Exception)));
  InGameConsoleConfig::MaxTrackedLogCountIsChanged.Disconnect(countListener);
  InGameConsoleConfig::LogTypeHandlingIsChanged.Disconnect(typeListener);
}

}  // namespace
}  // namespace zestivo::console
