#pragma once

#include <memory>
#include <string>

#include "engine/core/value.h"

namespace zestivo::sdk {

inline constexpr const char* kWithGameProgressOption = "WithGameProgress";
inline constexpr const char* kSelectedPlatformsOption = "SelectedPlatforms";

/// The options of an event that is to say where the player was.
inline Table WithGameProgress() { return {{kWithGameProgressOption, true}}; }

/// Throws when the option is there but is no bool.
inline bool AsksForGameProgress(const std::optional<Table>& options) {
  const Value* option = options ? options->Find(kWithGameProgressOption) : nullptr;
  return option && option->As<bool>();
}

/// An analytics event on its way to the platforms. They share the table, so each sees what those before it added.
struct ForwardedEvent {
  std::string name;
  std::shared_ptr<Table> parameters;
};

struct UserProperty {
  std::string name;
  Value value;
};

}  // namespace zestivo::sdk
