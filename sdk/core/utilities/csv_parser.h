#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/value.h"

namespace zestivo::sdk::CSVParser {

/// Each row, as a table from column name to cell, under its "Key Id" cell. There is no quoting. A short row's missing
/// cells are empty, and of two rows with one key the later holds. Empty text gives nothing.
std::optional<Table> ParseAsCSV(std::string_view text);
std::optional<Table> ParseFileAsCSV(const std::filesystem::path& file);

}  // namespace zestivo::sdk::CSVParser
