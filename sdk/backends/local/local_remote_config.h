#pragma once

#include <optional>

#include "sdk/backends/local/local_settings.h"
#include "sdk/backends/local/replies.h"
#include "sdk/backends/remote_config_service.h"

namespace zestivo::sdk {

/// Fetches from a JSON file, and keeps what it activates in the data folder.
class LocalRemoteConfig final : public RemoteConfigService {
 public:
  LocalRemoteConfig(const LocalSettings& settings, std::filesystem::path file);

  void Fetch(std::function<void()> done) override;
  void Activate(std::function<void(Activation)> done) override;
  Table ActiveValues() const override { return _active; }

 private:
  void ReadSource();
  Activation ActivateFetched();

  LocalSettings _settings;
  std::filesystem::path _file;
  std::optional<Table> _fetched;
  Table _active;
  Replies _replies;
};

}  // namespace zestivo::sdk
