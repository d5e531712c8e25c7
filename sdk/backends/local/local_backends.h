#pragma once

#include "sdk/backends/backends.h"
#include "sdk/backends/local/local_settings.h"

namespace zestivo::sdk {

/// Back ends that need no account and no network. Needs a running engine.
Backends MakeLocalBackends(const LocalSettings& settings, const std::filesystem::path& remoteConfigFile);

}  // namespace zestivo::sdk
