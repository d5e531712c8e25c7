#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "game/art/characters/eater_look.h"

// The sun beds stand on the sand at y = 0. x runs across the screen and z away from the camera, towards the sea.
namespace zestivo::sun_bed_sorting {

enum class ObjectToSortType { Red, Blue, Green, Empty };

inline constexpr int kPlaces = 12;
inline constexpr int kPlacesPerGroup = 3;

/// What lies on each bed at the start, in the order of the board's places: group by group.
struct SunBedSortingLevel {
  std::array<ObjectToSortType, kPlaces> levelObjects;
};

/// Where the beds stand: four rows of three facing the sea, four columns of three running down the beach, or four
/// blocks of three beds that lie across it.
enum class Arrangement { Rows, Columns, Blocks };

struct BeachLayout {
  SunBedSortingLevel level;
  Arrangement arrangement;
  art::EaterLook bather;
  Vec3 batherAt;
};

/// The centre of each bed, and whether it lies across the screen.
struct Bed {
  Vec3 center;
  bool across = false;
};
std::vector<Bed> BedsOf(Arrangement arrangement);

const std::vector<BeachLayout>& BeachLayouts();

}  // namespace zestivo::sun_bed_sorting
