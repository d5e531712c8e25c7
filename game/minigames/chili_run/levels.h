#pragma once

#include <span>
#include <vector>

#include "game/art/food/peppers.h"
#include "game/minigames/chili_run/chili_run_collectibles.h"

namespace zestivo::chili_run {

// A track runs from the start line at z = 0 down -z to the finish line. Distances below are along the run, so a thing
// at distance d lies at z = -d; x is across the track, and the runner's body keeps within the steering clamps.

inline constexpr float kFinishDistance = 150;
inline constexpr float kSteeringRange = 3.2f;  ///< The body's clamps are at plus and minus this.
inline constexpr float kTrackHalfWidth = 4.6f;

struct Pickup {
  float distance;
  float x;
  CollectibleType type;
};

/// Something in the way that the runner bowls over; it changes nothing in the run.
struct Obstacle {
  float distance;
  float x;
  bool crate = false;  ///< A crate, or else a hay bale.
};

/// What stands out in the field, well clear of the track.
enum class Landmark { Scarecrow, Windmill, Tree };

struct Sight {
  float distance;
  float x;  ///< Beyond the rows of plants, on either side.
  Landmark landmark;
};

struct Layout {
  std::vector<Pickup> pickups;
  std::vector<Obstacle> obstacles;
  std::vector<float> gates;  ///< Arches over the track.
  art::PepperKind crop;      ///< What ripens in the field beside the track.
  Color peppers;
  Color otherPeppers;
  std::vector<Sight> sights;
};

std::span<const Layout> Layouts();

}  // namespace zestivo::chili_run
