#include "sdk/core/utilities/dictionary_utilities.h"

#include <stdexcept>

namespace zestivo::sdk::DictionaryUtilities {
namespace {

template <class Describe>
std::string Join(const Table& table, char separator, Describe describe) {
  std::string text;
  for (const Table::Entry& entry : table) text += describe(entry) + separator;
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

void AddNew(Table& table, std::string_view key, Value value) {
  if (table.Contains(key)) throw std::invalid_argument("The table already has the key '" + std::string(key) + "'");
  table.Set(key, std::move(value));
}

void AddRange(Table& destination, const Table& source, ConflictMode mode) {
  for (const auto& [key, value] : source) {
    if (mode == ConflictMode::OVERWRITE || !destination.Contains(key)) destination.Set(key, value);
  }
}

Table GetSubDictionary(const Table& table, std::span<const std::string_view> keys) {
  Table selected;
  for (const std::string_view key : keys) {
    if (const Value* value = table.Find(key)) AddNew(selected, key, *value);
  }
  return selected;
}

Table MergeDictionariesIntoNewOne(const Table& first, const Table& second, const Merge& merge) {
  return MergeDictionariesIntoNewOne(first, second,
                                     [&](const std::string&, const Value& b, const Value& a) { return merge(b, a); });
}

Table MergeDictionariesIntoNewOne(const Table& first, const Table& second, const KeyedMerge& merge) {
  Table merged = first;
  for (const auto& [key, value] : second) {
    const Value* present = merged.Find(key);
    merged.Set(key, present ? merge(key, value, *present) : value);
  }
  return merged;
}

std::string LogKeys(const Table& table) {
  return Join(table, ',', [](const Table::Entry& entry) { return entry.first; });
}

std::string ToPairedString(const Table& table) {
  return Join(table, '\n', [](const Table::Entry& entry) { return entry.first + " : " + entry.second.ToText(); });
}

}  // namespace zestivo::sdk::DictionaryUtilities
