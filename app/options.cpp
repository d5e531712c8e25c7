/*
 * Resolves two configuration paths: a file named in the options wins, and otherwise the one in the
 * config folder is used.
 */
#include "app/options.h"

#include "engine/platform/paths.h"

namespace zestivo {

std::filesystem::path Options::RemoteConfigFile() const {
  return remoteConfig.value_or(Paths::Config("remote_config.json"));
}

std::filesystem::path Options::ServicesFile() const { return services.value_or(Paths::Config("services.json")); }

}  // namespace zestivo
