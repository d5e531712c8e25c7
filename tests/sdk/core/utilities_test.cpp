/*
 * Checks the kit's small helpers with literal inputs and results: merging tables and arrays,
 * comparing versions, replacing characters, reading CSV and describing objects. Apart from a few
 * checks of the log, each result comes straight from a call, so the tests need the engine fixture
 * but no loaded core.
 */
#include "engine/core/errors.h"
#include "sdk/core/utilities/array_utilities.h"
#include "sdk/core/utilities/csv_parser.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/core/utilities/reflection_utilities.h"
#include "sdk/core/utilities/string_utilities.h"
#include "sdk/core/utilities/structure_utilities.h"
#include "tests/support/engine_test.h"

namespace zestivo::sdk {
namespace {

using Utilities = EngineTest;

TEST_F(Utilities, MergeTablesAndArrays) {
  using namespace DictionaryUtilities;
  const Table first{{"a", 1}, {"b", 2}};
  const Table second{{"c", 4}, {"b", 3}};
  Table table = first;
  // SKIP leaves b at 2 and just adds c; OVERWRITE then changes b to 3.
  AddRange(table, second, ConflictMode::SKIP);
  EXPECT_EQ(ToPairedString(table), "a : 1\nb : 2\nc : 4");
  AddRange(table, second, ConflictMode::OVERWRITE);
  EXPECT_EQ(table.At("b"), Value(3));

  // Called for keys in both tables, with the second table's value first: 3 and 2 join to 32.
  const auto join = [](const Value& b, const Value& a) { return Value(b.ToText() + a.ToText()); };
  EXPECT_EQ(MergeDictionariesIntoNewOne(first, second, join), (Table{{"a", 1}, {"b", "32"}, {"c", 4}}));
  const std::string_view keys[] = {"c", "x", "a"};
  // Follows the order of the requested keys and leaves out x, which the table lacks.
  EXPECT_EQ(LogKeys(GetSubDictionary(table, keys)), "c,a");
  EXPECT_EQ(ArrayUtilities::MergeDistinctAsNew<int>({1, 2, 2}, {2, 3}), (std::vector{1, 2, 3}));
}

TEST_F(Utilities, CompareVersionsAndMixCharacters) {
  using namespace StringUtilities;
  // Parts compare as numbers, so 10 is above 9, and an extra part makes a version greater even if
  // it is 0.
  for (const auto& [lower, higher] : {std::pair{"1.9", "1.10"}, {"2.0", "10.0"}, {"1.2", "1.2.0"}}) {
    EXPECT_TRUE(IsVersionGreaterThanOrEqual(higher, lower) && IsVersionLessThanOrEqual(lower, higher)) << lower;
    EXPECT_FALSE(IsVersionGreaterThanOrEqual(lower, higher) || IsVersionLessThanOrEqual(higher, lower)) << lower;
  }
  EXPECT_THROW(IsVersionLessThanOrEqual("1.x", "1.2"), FormatError);
  EXPECT_EQ(ScrambleBy("AAA", "12"), "ABA");
  EXPECT_EQ(ShrinkWithBlending("AA1", 2), "AA");
  // Both ends are excluded: Z is 90 and a is 97, so just the two characters between them change.
  EXPECT_EQ(DoForAllCharsInRange("Z[`a", 90, 97, [](char) { return '.'; }), "Z..a");
}

TEST_F(Utilities, ReadCsv) {
  const Table row{{"Name", "n"}, {"Key Id", "k"}, {"Value", ""}};
  // Rows are stored under their Key Id. The short first row gets an empty Value; the second has no
  // key and is dropped.
  EXPECT_EQ(CSVParser::ParseAsCSV("Name,Key Id,Value\r\nn,k\rno key\n"), (Table{{"k", row}}));
  EXPECT_EQ(CSVParser::ParseAsCSV("Key Id,Name\nk,n"), Table());
  EXPECT_TRUE(WasLogged("Missing Headers!"));
  // Empty text gives no table at all, unlike missing headers, which give an empty one.
  EXPECT_EQ(CSVParser::ParseAsCSV(""), std::nullopt);
}

struct Pepper {
  StructureUtilities::AsRefWrapped<int> heat = 3;

  // The helpers learn the fields from this table, so a field left out here would not be described.
  Table Fields() const { return {{"heat", heat.Value}}; }
};

TEST_F(Utilities, DescribeObjectsThatListTheirFields) {
  ReflectionUtilities::LogAllFields(Pepper());
  EXPECT_TRUE(WasLogged("Pepper :\n|-heat : 3 \n"));
  EXPECT_EQ(SerializingUtility::ToJson(Pepper()), R"({"heat":3})");
}

}  // namespace
}  // namespace zestivo::sdk
