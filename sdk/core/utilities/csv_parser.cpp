#include "sdk/core/utilities/csv_parser.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "sdk/core/utilities/string_utilities.h"

namespace zestivo::sdk::CSVParser {
namespace {

using StringUtilities::Split;

constexpr std::string_view kKeyColumn = "Key Id";
constexpr size_t kMinColumns = 3;

Table ParseRow(const std::vector<std::string>& header, std::string_view line) {
  std::vector<std::string> cells = Split(line, ",");
  cells.resize(header.size());
  Table row;
  for (size_t i = 0; i < header.size(); ++i) row.Set(header[i], cells[i]);
  return row;
}

}  // namespace

std::optional<Table> ParseAsCSV(std::string_view text) {
  if (text.empty()) {
    Log::Error("Parse CSV Content failed! Content can not be empty!");
    return std::nullopt;
  }
  // A CR LF pair leaves an empty line, which is skipped like any line without a key.
  std::string normalized(text);
  std::ranges::replace(normalized, '\r', '\n');
  const std::vector<std::string> lines = Split(normalized, "\n");
  const std::vector<std::string> header = Split(lines.front(), ",");
  Table rows;
  if (header.size() < kMinColumns || std::ranges::count(header, kKeyColumn) == 0) {
    Log::Error("Missing Headers! Be sure Key Id header exist");
    return rows;
  }
  for (size_t i = 1; i < lines.size(); ++i) {
    const Table row = ParseRow(header, lines[i]);
    if (const auto& key = row.At(kKeyColumn).As<std::string>(); !key.empty()) rows.Set(key, row);
  }
  return rows;
}

std::optional<Table> ParseFileAsCSV(const std::filesystem::path& file) {
  return ParseAsCSV(ReadFile(file).value_or(""));
}

}  // namespace zestivo::sdk::CSVParser
