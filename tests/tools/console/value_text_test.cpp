/*
 * Checks the two directions between typed text and values: ParseValue reads text according to a
 * kind, and TextFormOf writes a value for display. Text that cannot be read throws a FormatError,
 * whose message is compared word for word.
 */
#include "tools/console/views/value_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/errors.h"

namespace zestivo::console {
namespace {

TEST(ValueTextTest, ReadsNumbersTheSameInEveryLocaleAndACommaAsAPoint) {
  struct Case {
    const char* text;
    ValueType::Kind kind;
    Value read;
  };
  // Spaces around a number are ignored, while those around Text belong to the value. An unsigned
  // 32-bit number is held in 64 bits, because 4294967295 does not fit a signed int32_t.
  const Case cases[] = {
      {" 42 ", ValueType::Int32, 42},
      {"+7", ValueType::Int32, 7},
      {"-2147483648", ValueType::Int32, int32_t{-2147483648}},
      {"4294967295", ValueType::UInt32, int64_t{4294967295}},
      {"-9000000000", ValueType::Int64, int64_t{-9000000000}},
      {"1,5", ValueType::Double, 1.5},
      {"1.5", ValueType::Double, 1.5},
      {" -0,25 ", ValueType::Float, -0.25f},
      {"1e3", ValueType::Double, 1000.0},
      {"12,50", ValueType::Decimal, 12.5},
      {" as typed ", ValueType::Text, " as typed "},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseValue(c.text, {c.kind}), c.read) << c.text;
}

TEST(ValueTextTest, RefusesWhatDoesNotReadAndSaysWhy) {
  struct Case {
    const char* text;
    ValueType::Kind kind;
    const char* why;
  };
  // Form is told apart from range: 2147483648 is a whole number, but one above the largest
  // int32_t. An exponent is accepted for Double and refused for Decimal.
  const Case cases[] = {
      {"", ValueType::Int32, "a value is needed"},
      {"  ", ValueType::Double, "a value is needed"},
      {"12x", ValueType::Int32, "\"12x\" is not a whole number"},
      {"1.5", ValueType::Int64, "\"1.5\" is not a whole number"},
      {"2147483648", ValueType::Int32, "\"2147483648\" is out of range for a 32-bit integer"},
      {"-1", ValueType::UInt32, "\"-1\" is out of range for an unsigned 32-bit integer"},
      {"1,5,0", ValueType::Double, "\"1,5,0\" is not a number"},
      {"1e3", ValueType::Decimal, "\"1e3\" is not a number"},
      {"inf", ValueType::Double, "\"inf\" is not a number"},
      {"1e999", ValueType::Float, "\"1e999\" is out of range"},
  };
  for (const Case& c : cases) {
    try {
      ParseValue(c.text, {c.kind});
      // Reached only when nothing was thrown.
      ADD_FAILURE() << c.text << " was read";
    } catch (const FormatError& refused) {
      EXPECT_STREQ(refused.what(), c.why);
    }
  }
}

TEST(ValueTextTest, ShowsMembersByNameAndNullAsNull) {
  // An enumeration's value is an index into these names, so 1 is "Green" in both directions.
  const ValueType colours{ValueType::Enumeration, {"Red", "Green"}};
  EXPECT_EQ(TextFormOf(1, colours), "Green");
  EXPECT_EQ(TextFormOf(Value(), colours), "null");
  EXPECT_EQ(TextFormOf(true, {ValueType::Bool}), "True");
  // This is 2^64 - 1, beyond int64_t, and must come back with no digit lost.
  EXPECT_EQ(TextFormOf(ParseValue("18446744073709551615", {ValueType::UInt64}), {ValueType::UInt64}),
            "18446744073709551615");
  EXPECT_EQ(ParseValue("Green", colours), Value(1));
}

}  // namespace
}  // namespace zestivo::console
