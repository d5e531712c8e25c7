/*
 * Turns kinds of games into names and back through two tables in which a name's position is its
 * enum value. Both `NameOf` overloads go through `NameAt`, which checks the range, while
 * `ParseMiniGameType` searches the table and turns the position it finds into the kind. The order
 * of the names must therefore follow the enums.
 */
#include "game/framework/config/game_types.h"

#include <algorithm>
#include <span>

namespace zestivo {
namespace {

constexpr std::string_view kMiniGameNames[] = {
    "BlendGame",        "EatingContest",  "PickThePapper",         "MemoryMatch",  "SlingShoot",
    "SliceThePepper",   "HotBalls",       "PullThePinPeppers",     "SortPeppers",  "CollectPeppers",
    "HotPaint",         "Peppermeter",    "CollectFallingObjects", "PepperPipe",   "GrillMaster",
    "RollingPepper",    "ChiliRun",       "HarvestPepper",         "PepperShoot",  "PepperNinja",
    "MicroscopeSearch", "WheelOfFortune", "BlockPuzzle",           "CollectSeeds", "CottonPepper",
    "SwapPeppers",      "HotWings",       "PepperShredder",        "MagicPepper"};
// Ties the table's length to `MagicPepper`, value 28, which needs 29 names. It does not notice two
// names in the wrong order.
static_assert(std::size(kMiniGameNames) == static_cast<size_t>(MiniGameTypes::MagicPepper) + 1);

constexpr std::string_view kMicroGameNames[] = {"Sashimi", "Spinner", "Wheel"};

std::string NameAt(std::span<const std::string_view> names, int value) {
  // Value 2 of the micro-games gives "Wheel"; 3 lies beyond the table and gives "3".
  return value >= 0 && value < std::ssize(names) ? std::string(names[value]) : std::to_string(value);
}

}  // namespace

std::string NameOf(MiniGameTypes type) { return NameAt(kMiniGameNames, static_cast<int>(type)); }

std::string NameOf(MicroGameTypes type) { return NameAt(kMicroGameNames, static_cast<int>(type)); }

std::optional<MiniGameTypes> ParseMiniGameType(std::string_view name) {
  const auto found = std::ranges::find(kMiniGameNames, name);
  if (found == std::end(kMiniGameNames)) return std::nullopt;
  return static_cast<MiniGameTypes>(found - kMiniGameNames);
}

}  // namespace zestivo
