/*
 * Converts between JSON text and Value. Reading is driven by the parser's events: ValueBuilder
 * keeps a stack of the containers still open and puts each finished value into the innermost one,
 * or makes it the result when none is open. Writing walks the value recursively and joins the text
 * of its parts. Numbers are written so that whole and real ones stay distinct when read again.
 */
#include "engine/core/json.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/errors.h"

namespace zestivo {
namespace {

/// Builds a value from the parser's events. Neither of them recurses.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Value TakeResult() { return std::move(_result); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    // The parser reports non-negative whole numbers here. 9223372036854775807 still fits int64,
    // while 9223372036854775808 becomes a double.
    return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }

  bool start_array(size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool start_object(size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool key(std::string& key) override {
    // The key waits in its own container until the value is complete, so keys of a table nested
    // inside that value cannot overwrite it.
    _open.back().key = std::move(key);
    return true;
  }

  // The parser's own message quotes the text, which may hold secrets.
  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw FormatError(fmt::format("Invalid JSON at byte {}", position));
  }

 private:
  struct Container {
    bool isTable = false;
    List list;
    Table table;
    std::string key;
  };

  bool Open(bool isTable) {
    // The limit counts open containers: the 128th is accepted and the 129th throws.
    if (_open.size() == kMaxJsonDepth) throw FormatError("JSON is nested too deeply");
    _open.push_back({.isTable = isTable});
    return true;
  }

  bool Close() {
    // The container must leave the stack before it is added, or it would be added to itself. For
    // {"a":[1]}, closing the list uncovers the table, which stores the list under "a".
    Container closed = std::move(_open.back());
    _open.pop_back();
    return closed.isTable ? Add(std::move(closed.table)) : Add(std::move(closed.list));
  }

  bool Add(Value value) {
    if (_open.empty()) {
      _result = std::move(value);
    } else if (Container& parent = _open.back(); parent.isTable) {
      parent.table.Set(parent.key, std::move(value));
    } else {
      parent.list.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Container> _open;
  Value _result;
};

std::string Quoted(const std::string& text) {
  // By default the library throws on bytes that are not UTF-8; the replace handler keeps writing
  // from failing.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RealToJson(const Value& number) {
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(AsNumber(number))) return "null";
  const std::string digits = number.ToText();
  // A double whose text is 2 is written as 2.0, or ParseJson would read it back as an int64. Text
  // with an exponent already reads as a double.
  return digits.find_first_of(".e") == digits.npos ? digits + ".0" : digits;
}

template <class Items, class Write>
std::string CommaSeparated(const Items& items, Write write) {
  std::string text;
  // Empty text marks the first item. This works because neither writer used here returns an empty
  // string.
  for (const auto& item : items) text.append(text.empty() ? "" : ",").append(write(item));
  return text;
}

std::string EntryToJson(const Table::Entry& entry) { return Quoted(entry.first) + ":" + ToJson(entry.second); }

}  // namespace

Value ParseJson(std::string_view text) {
  // The parser would take a zero byte for the end of the text.
  if (text.find('\0') != text.npos) throw FormatError("Invalid JSON: it holds a zero byte");
  ValueBuilder builder;
  // The returned flag needs no check: the events that JSON text can cause either return true or
  // throw.
  nlohmann::json::sax_parse(text, &builder);
  return builder.TakeResult();
}

std::string ToJson(const Value& value) {
  switch (value.GetType()) {
    case Value::Type::Null:
      return "null";
    case Value::Type::Bool:
      return value.As<bool>() ? "true" : "false";
    case Value::Type::Int32:
    case Value::Type::Int64:
      return value.ToText();
    case Value::Type::Float:
    case Value::Type::Double:
      return RealToJson(value);
    case Value::Type::List:
      return "[" + CommaSeparated(value.As<List>(), ToJson) + "]";
    case Value::Type::Table:
      return "{" + CommaSeparated(value.As<Table>(), EntryToJson) + "}";
    case Value::Type::Text:
    case Value::Type::Record:
      // Leaves the switch to be written as a quoted string below.
      break;
  }
  return Quoted(value.ToText());
}

double AsNumber(const Value& value) {
  if (value.Is<int32_t>()) return value.As<int32_t>();
  // Beyond 2^53 a double cannot hold every whole number: 9007199254740993 becomes
  // 9007199254740992.
  if (value.Is<int64_t>()) return static_cast<double>(value.As<int64_t>());
  if (value.Is<float>()) return value.As<float>();
  // Anything that is not a number ends here, and As throws.
  return value.As<double>();
}

}  // namespace zestivo
