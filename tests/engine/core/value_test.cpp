/*
 * Shows that a value gives back exactly the type it was made with, and how tables print.
 */
#include "engine/core/value.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"

namespace zestivo {
namespace {

TEST(Value, ReadsAreExact) {
  struct Payload {
    int amount;
  };
  // No widening takes place: an int is not readable as int64_t.
  EXPECT_THROW(Value(1).As<int64_t>(), CastError);
  EXPECT_THROW(Value().As<std::string>(), NullError);
  EXPECT_NE(Value(), Value(""));
  EXPECT_EQ(Value::Record(Payload{3}).As<Payload>().amount, 3);
}

TEST(Value, TablesKeepTheirOrderInTheTextForm) {
  Table table{{"b", 0.1f}, {"a", List{true, 2.5}}};
  // Replacing a value keeps the key's place, so b stays first.
  table.Set("b", 7);
  EXPECT_EQ(Value(table).ToText(), "{b: 7, a: [True, 2.5]}");
}

}  // namespace
}  // namespace zestivo
