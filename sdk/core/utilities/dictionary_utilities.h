#pragma once

#include <functional>
#include <span>

#include "engine/core/value.h"

namespace zestivo::sdk::DictionaryUtilities {

enum class ConflictMode { SKIP, OVERWRITE };

using Merge = std::function<Value(const Value& second, const Value& first)>;
using KeyedMerge = std::function<Value(const std::string& key, const Value& second, const Value& first)>;

/// Throws `std::invalid_argument` when the table already has the key.
void AddNew(Table& table, std::string_view key, Value value);
void AddRange(Table& destination, const Table& source, ConflictMode mode);
/// Those of the keys that the table holds, in their order. Throws `std::invalid_argument` for one that comes twice.
Table GetSubDictionary(const Table& table, std::span<const std::string_view> keys);
/// `merge` decides for the keys that both tables hold.
Table MergeDictionariesIntoNewOne(const Table& first, const Table& second, const Merge& merge);
Table MergeDictionariesIntoNewOne(const Table& first, const Table& second, const KeyedMerge& merge);
std::string LogKeys(const Table& table);
std::string ToPairedString(const Table& table);

}  // namespace zestivo::sdk::DictionaryUtilities
