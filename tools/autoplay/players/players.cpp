/*
 * Finds the routine that plays a minigame from the game's name. The routines are declared here by
 * their shared function type, listed in a constant table and looked up by PlayerOf. A new player
 * needs both a declaration and a row: without the row, the lookup throws for its name.
 */
#include "tools/autoplay/players/players.h"

#include <fmt/core.h>

namespace zestivo::autoplay {

// Each is defined in the file of its game's name.
Player PlayTemplateGame;
// Player is a function type, so each of these lines declares a function, not a variable. A
// definition with other parameters would be a separate overload, and the table's reference would
// fail to link.
Player PlayPickThePapper;
Player PlaySliceThePepper;
Player PlayCollectPeppers;
Player PlayPullThePinPeppers;
Player PlayHotWings;
Player PlayHotPaint;
Player PlayThrowHalo;
Player PlayWheelOfFortune;
Player PlayBlendGame;
Player PlayMicroscopeSearch;
Player PlayCottonPepper;
Player PlayMagicPepper;
Player PlayGrillMaster;
Player PlayEatingContest;
Player PlayHarvestPepper;
Player PlayPeppermeter;
Player PlayPepperShredder;
Player PlayPepperNinja;
Player PlayCollectSeeds;
Player PlayCollectPeppersBlower;
Player PlayPepperPipe;
Player PlayBlockPuzzle;
Player PlaySwapPeppers;
Player PlaySortPeppers;
Player PlaySunBedSorting;
Player PlayMemoryMatch;
Player PlayPepperShoot;
Player PlayRollingPepper;
Player PlayPullThePinBales;
Player PlayChiliRun;
Player PlayCollectFallingObjects;
Player PlayFlyBoardRiver;
Player PlayHotBalls;

namespace {

struct Row {
  std::string_view game;
  Player* player;
};

// Names are compared exactly, case included, and need not match the function: "TemplateMiniGame"
// leads to PlayTemplateGame. The search takes the first match, so a second row with the same name
// would never be reached.
constexpr Row kPlayers[] = {
    // clang-format off
    {"TemplateMiniGame", PlayTemplateGame},
    {"PickThePapper", PlayPickThePapper},
    {"SliceThePepper", PlaySliceThePepper},
    {"CollectPeppers", PlayCollectPeppers},
    {"PullThePinPeppers", PlayPullThePinPeppers},
    {"HotWings", PlayHotWings},
    {"HotPaint", PlayHotPaint},
    {"ThrowHalo", PlayThrowHalo},
    {"WheelOfFortune", PlayWheelOfFortune},
    {"BlendGame", PlayBlendGame},
    {"MicroscopeSearch", PlayMicroscopeSearch},
    {"CottonPepper", PlayCottonPepper},
    {"MagicPepper", PlayMagicPepper},
    {"GrillMaster", PlayGrillMaster},
    {"EatingContest", PlayEatingContest},
    {"HarvestPepper", PlayHarvestPepper},
    {"Peppermeter", PlayPeppermeter},
    {"PepperShredder", PlayPepperShredder},
    {"PepperNinja", PlayPepperNinja},
    {"CollectSeeds", PlayCollectSeeds},
    {"CollectPeppersBlower", PlayCollectPeppersBlower},
    {"PepperPipe", PlayPepperPipe},
    {"BlockPuzzle", PlayBlockPuzzle},
    {"SwapPeppers", PlaySwapPeppers},
    {"SortPeppers", PlaySortPeppers},
    {"SunBedSorting", PlaySunBedSorting},
    {"MemoryMatch", PlayMemoryMatch},
    {"PepperShoot", PlayPepperShoot},
    {"RollingPepper", PlayRollingPepper},
    {"PullThePinBales", PlayPullThePinBales},
    {"ChiliRun", PlayChiliRun},
    {"CollectFallingObjects", PlayCollectFallingObjects},
    {"FlyBoardRiver", PlayFlyBoardRiver},
    {"HotBalls", PlayHotBalls},
    // clang-format on
};

}  // namespace

// The result refers to a function, so it stays valid for the whole run and callers have no null to
// check; an unknown name throws std::out_of_range instead.
Player& PlayerOf(std::string_view game) {
  const auto found = std::ranges::find(kPlayers, game, &Row::game);
  if (found == std::end(kPlayers)) throw std::out_of_range(fmt::format("{} has no scripted player", game));
  return *found->player;
}

}  // namespace zestivo::autoplay
