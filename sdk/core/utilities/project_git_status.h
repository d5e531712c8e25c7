#pragma once

#include "engine/core/value.h"

namespace zestivo::sdk::ProjectGitStatus {

inline constexpr std::string_view RESOURCE_PATH = "GitData/gitRevisions";

/// The revision of each repository that the build was made from; "ERROR" under "ERROR" when it does not know.
const Table& GitRevisions();
/// Load hook: logs the revisions.
void TEST();

}  // namespace zestivo::sdk::ProjectGitStatus
