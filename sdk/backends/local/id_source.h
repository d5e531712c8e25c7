#pragma once

#include <string>

#include "engine/core/random.h"

namespace zestivo::sdk {

/// Random ids that follow from the engine's seed and clock, and draw nothing from the game's generator.
class IdSource {
 public:
  /// Sources with different purposes give different ids.
  explicit IdSource(std::string_view purpose);

  /// Version 4, in the 8-4-4-4-12 form.
  std::string NextUuid();

 private:
  RandomStream _random;
};

}  // namespace zestivo::sdk
