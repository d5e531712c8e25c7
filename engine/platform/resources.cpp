/*
 * Finds a text by name: one reserved name is answered with JSON made from the build's revision,
 * and other names are looked up as asset files.
 */
#include "engine/platform/resources.h"

#include "engine/core/json.h"
#include "engine/platform/build_info.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"

namespace zestivo {
namespace {

std::optional<std::string> RevisionList() {
  if (BuildInfo::Revision().empty()) return std::nullopt;
  return ToJson(Table{{"zestivo", BuildInfo::Revision()}});
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) {
  if (name == "GitData/gitRevisions") return RevisionList();
  // The order decides: with both files present, the .json one wins.
  for (const char* extension : {".json", ".txt"}) {
    if (auto text = ReadFile(Paths::Asset("text/" + std::string(name) + extension))) return text;
  }
  return std::nullopt;
}

}  // namespace zestivo
