/*
 * Checks the stored integers of the progress against their allowed ranges and describes the first
 * that does not fit. A missing key passes, since the getters have a fallback for it.
 */
#include "game/framework/progress/game_data.h"

#include <fmt/core.h>

#include <climits>

#include "engine/core/json.h"
#include "game/framework/levels/level_data.h"

namespace zestivo::GameData {
namespace {

struct Bounds {
  const char* key;
  int64_t min;
  int64_t max;
};

}  // namespace

std::string CheckSavedProgress(const Table& preferences) {
  const Bounds bounds[] = {
      {CurrentLevel.Key(), 0, kMaxLevelIndex},     {Score.Key(), INT_MIN, INT_MAX},
      {SecondaryScore.Key(), INT_MIN, INT_MAX},    {CurrentKeyCount.Key(), INT_MIN, INT_MAX},
      {RewardedSpinCount.Key(), INT_MIN, INT_MAX},
  };
  for (const auto& [key, min, max] : bounds) {
    const Value* value = preferences.Find(key);
    if (!value) continue;
    const auto* number = value->TryAs<int64_t>();
    // The type test comes first because the pointer is null for another type. Comparing as int64_t
    // lets a number too large for an int, such as 2147483648, be caught instead of cut down.
    if (!number || *number < min || *number > max) {
      return fmt::format("'{}' holds {}, where a whole number from {} to {} belongs", key, ToJson(*value), min, max);
    }
  }
  return "";
}

}  // namespace zestivo::GameData
