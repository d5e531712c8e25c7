/*
 * Loads and saves small tables as JSON files, turning exceptions into warnings so that callers
 * need no error handling of their own.
 */
#include "sdk/backends/local/kept_table.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"

namespace zestivo::sdk {

Table LoadKeptTable(std::string_view fileName) {
  try {
    // With no path, or no content to read, the result is an empty table and no warning is logged.
    if (const auto file = Paths::Data(fileName))
      return ParseJson(ReadFile(*file, Links::Refuse).value_or("{}")).As<Table>();
  } catch (const std::exception& failure) {
    Log::Warning(fmt::format("Cannot read {}: {}", fileName, failure.what()));
  }
  return {};
}

void KeepTable(std::string_view fileName, const Table& table) {
  try {
    if (const auto file = Paths::Data(fileName)) WriteFileAtomically(*file, ToJson(table));
  } catch (const std::exception& failure) {
    Log::Warning(fmt::format("Cannot write {}: {}", fileName, failure.what()));
  }
}

}  // namespace zestivo::sdk
