#pragma once

#include <string_view>

#include "engine/core/value.h"

// What a local back end remembers across runs: a small JSON file in the data folder. Failures are warnings.
namespace zestivo::sdk {

/// Empty when there is no usable file.
Table LoadKeptTable(std::string_view fileName);
void KeepTable(std::string_view fileName, const Table& table);

}  // namespace zestivo::sdk
