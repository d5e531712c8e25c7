#include "sdk/core/utilities/project_git_status.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace zestivo::sdk::ProjectGitStatus {

const Table& GitRevisions() {
  static const Value revisions = ParseJson(Resources::LoadText(RESOURCE_PATH).value_or(R"({"ERROR":"ERROR"})"));
  return revisions.As<Table>();
}

void TEST() { Log::Error(ToJson(GitRevisions())); }

}  // namespace zestivo::sdk::ProjectGitStatus
