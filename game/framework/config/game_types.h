#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zestivo {

/// A kind's value is the index of its group of levels. The names are saved and reported: never respell one.
enum class MiniGameTypes {
  BlendGame,
  EatingContest,
  PickThePapper,
  MemoryMatch,
  SlingShoot,
  SliceThePepper,
  HotBalls,
  PullThePinPeppers,
  SortPeppers,
  CollectPeppers,
  HotPaint,
  Peppermeter,
  CollectFallingObjects,
  PepperPipe,
  GrillMaster,
  RollingPepper,
  ChiliRun,
  HarvestPepper,
  PepperShoot,
  PepperNinja,
  MicroscopeSearch,
  WheelOfFortune,
  BlockPuzzle,
  CollectSeeds,
  CottonPepper,
  SwapPeppers,
  HotWings,
  PepperShredder,
  MagicPepper,
};

enum class MicroGameTypes { Sashimi, Spinner, Wheel };

/// A value that is no member gives its number.
std::string NameOf(MiniGameTypes type);
std::string NameOf(MicroGameTypes type);
std::optional<MiniGameTypes> ParseMiniGameType(std::string_view name);

}  // namespace zestivo
