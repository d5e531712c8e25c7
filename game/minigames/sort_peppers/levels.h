#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/art/characters/eater_look.h"

// The crates stand on the greenhouse's potting bench, whose top is at y = 0. x runs across the screen and z away
// from the camera.
namespace zestivo::sort_peppers {

inline constexpr int kPlacesPerCrate = 4;
/// Between the centres of two neighbouring places: far enough that a pepper leaves one before it enters the next.
inline constexpr float kPlacePitch = 1.45f;

/// A crate of four places, in a row across the bench, down it, or in a square of two by two.
struct CrateLayout {
  enum class Shape { Across, Deep, Square };
  Shape shape;
  Vec3 center;
  /// One letter for each place, in the order of `PlacesOf`: R, G, Y, or . for an empty place.
  std::string peppers;
};

struct Layout {
  std::vector<CrateLayout> crates;
  art::EaterLook gardener;
  Vec3 gardenerAt;
};

/// The vegetable kind of a letter, from 1; 0 for an empty place.
int KindOfLetter(char letter);
/// The centres of a crate's places: from the left, then from the front.
std::vector<Vec3> PlacesOf(const CrateLayout& crate);
/// The size of a crate's floor, across and deep.
Vec2 FootprintOf(const CrateLayout& crate);

const std::vector<Layout>& Layouts();

}  // namespace zestivo::sort_peppers
