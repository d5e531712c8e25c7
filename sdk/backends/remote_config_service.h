#pragma once

#include <functional>

#include "engine/core/value.h"

namespace zestivo::sdk {

/// The service that hands out the remote configuration. Fetched values count only once they are activated.
class RemoteConfigService {
 public:
  enum class Activation { NewValues, NothingNew, Failed };

  virtual ~RemoteConfigService() = default;

  /// Always asks the server, whatever is cached. Calls `done` whatever the outcome.
  virtual void Fetch(std::function<void()> done) = 0;
  virtual void Activate(std::function<void(Activation)> done) = 0;
  /// Text, numbers and bools; those of an earlier run until new ones are activated.
  virtual Table ActiveValues() const = 0;
};

}  // namespace zestivo::sdk
