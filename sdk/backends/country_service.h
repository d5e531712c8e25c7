#pragma once

#include <functional>
#include <string>

#include "sdk/core/value_reading.h"

namespace zestivo::sdk {

/// The service that tells which country the player is in.
class CountryService {
 public:
  struct Answer {
    OptionalText country;  ///< As received: a code, or "none" when the server cannot tell.
    std::string error;     ///< Why there is no country.
  };

  virtual ~CountryService() = default;

  virtual void LookUp(std::function<void(const Answer&)> done) = 0;
};

}  // namespace zestivo::sdk
