/*
 * Builds, prints, compares and type-checks dynamic values, and implements the keyed table they can
 * hold. Lists and tables move into shared constant storage on construction; printing and equality
 * then recurse through nested values. A table is a flat vector searched from the front, so lookups
 * take time in proportion to its size.
 */
#include "engine/core/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/type_name.h"

namespace zestivo {
namespace {

// Indexed by the variant's index, so the order must match both the alternatives of `_data` and
// `Type`.
constexpr const char* kTypeNames[] = {"null",   "bool", "int32", "int64", "float",
                                      "double", "text", "list",  "table", "record"};

template <class Items, class Describe>
std::string Joined(const Items& items, Describe describe) {
  std::string text;
  const char* separator = "";
  // The exchange hands out the empty separator once and the comma from then on, so no comma leads
  // or trails.
  for (const auto& item : items) text += std::exchange(separator, ", ") + describe(item);
  return text;
}

}  // namespace

Value::Value(List list) : _data(std::make_shared<const List>(std::move(list))) {}

Value::Value(Table table) : _data(std::make_shared<const Table>(std::move(table))) {}

std::string Value::ToText() const {
  switch (GetType()) {
    case Type::Null:
      return "";
    case Type::Bool:
      return As<bool>() ? "True" : "False";
    case Type::Int32:
      return fmt::format("{}", As<int32_t>());
    case Type::Int64:
      return fmt::format("{}", As<int64_t>());
    case Type::Float:
      return fmt::format("{}", As<float>());
    case Type::Double:
      return fmt::format("{}", As<double>());
    case Type::Text:
      return As<std::string>();
    case Type::List:
      return "[" + Joined(As<List>(), [](const Value& item) { return item.ToText(); }) + "]";
    case Type::Table:
      return "{" + Joined(As<Table>(), [](const Table::Entry& e) { return e.first + ": " + e.second.ToText(); }) + "}";
    case Type::Record:
      break;
  }
  // A record's content has no text form, so its type's name stands in.
  return TypeName(std::get<std::shared_ptr<const std::any>>(_data)->type());
}

bool Value::operator==(const Value& other) const {
  if (GetType() != other.GetType()) return false;
  // Comparing `_data` directly would compare the shared pointers of lists and tables, not their
  // content. Records do fall through to that, so two wrapped separately from equal objects differ.
  // Tables with the same entries in another order are unequal too.
  if (Is<List>()) return As<List>() == other.As<List>();
  if (Is<Table>()) return As<Table>() == other.As<Table>();
  return _data == other._data;
}

void Value::ThrowMismatch(const std::type_info& wanted) const {
  const std::string message =
      fmt::format("A value of type {} was read as {}", kTypeNames[_data.index()], TypeName(wanted));
  if (IsNull()) throw NullError(message);
  throw CastError(message);
}

Table::Table(std::initializer_list<Entry> entries) {
  // A repeated key keeps its first place and takes its last value: a=1, b=2, a=3 becomes a=3, b=2.
  for (const auto& [key, value] : entries) Set(key, value);
}

void Table::Set(std::string_view key, Value value) {
  const auto found = std::ranges::find(_entries, key, &Entry::first);
  if (found == _entries.end()) {
    _entries.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

bool Table::Remove(std::string_view key) {
  return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
}

// The pointer leads into the entry vector, so adding or removing a key can leave it dangling.
const Value* Table::Find(std::string_view key) const {
  const auto found = std::ranges::find(_entries, key, &Entry::first);
  return found == _entries.end() ? nullptr : &found->second;
}

const Value& Table::At(std::string_view key) const {
  const Value* value = Find(key);
  if (!value) throw std::out_of_range(fmt::format("The table has no key \"{}\"", key));
  return *value;
}

}  // namespace zestivo
