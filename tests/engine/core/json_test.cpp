/*
 * Parses JSON text into values and writes values back, comparing exact text, types and errors.
 * Reading is strict and fails with FormatError, while writing replaces what JSON has no form for.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/errors.h"

namespace zestivo {
namespace {

TEST(JsonTest, KeepsOrderTypesAndTextThroughARoundTrip) {
  // The long integer is -(2^53 + 1), which a double cannot hold, and 2.0 must not shrink to 2.
  const std::string text = R"({"z":1,"a":[true,null,2.0,-9007199254740993,1e+300],"é\n":{"":"辣\"\\"},"e":[]})";

  // The byte order mark and the space are skipped and do not come back in the output.
  const Value value = ParseJson("\xEF\xBB\xBF " + text);

  EXPECT_EQ(ToJson(value), text);
  EXPECT_EQ(value.As<Table>().At("z"), Value(int64_t{1}));
  EXPECT_EQ(AsNumber(value.As<Table>().At("z")), 1.0);
  // 2^64 - 1 does not fit int64_t, so it is read as a double.
  EXPECT_EQ(ParseJson("18446744073709551615"), Value(18446744073709551615.0));
}

TEST(JsonTest, WritesValidJsonForWhatJsonCannotHold) {
  EXPECT_EQ(ToJson(List{0.1f, NAN, -HUGE_VAL, "a\xFF"}), "[0.1,null,null,\"a\xEF\xBF\xBD\"]");
}

TEST(JsonTest, RefusesMalformedAndHostileText) {
  // The explicit length keeps the zero byte inside the string, where a parser stopping at it would
  // see a valid {}. The million brackets must hit the depth limit before recursion can exhaust the
  // stack.
  const std::string texts[] = {"",
                               "{\"a\":1",
                               "[1,]",
                               "{} {}",
                               "1e999",
                               "\"\xFF\"",
                               std::string("{}\0x", 4),
                               std::string(1'000'000, '[') + std::string(1'000'000, ']')};
  for (const std::string& text : texts) EXPECT_THROW(ParseJson(text), FormatError) << text.substr(0, 20);

  EXPECT_NO_THROW(ParseJson(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']')));
}

}  // namespace
}  // namespace zestivo
