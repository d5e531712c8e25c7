#pragma once

#include <span>
#include <vector>

#include "game/art/characters/eater_look.h"
#include "game/art/food/peppers.h"
#include "game/minigames/collect_seeds/pepper_type.h"

namespace zestivo::collect_seeds {

/// The middle of the pepper, whose cut face lies in the plane z = `kPepper.z`.
inline constexpr Vec3 kPepper{0, 1.75f, 0.6f};
/// The seeds stand this far in front of the cut face.
inline constexpr float kSeedLift = 0.07f;
/// How far the knife's trigger reaches from the knife's middle, and how far in front of the face the knife scrapes.
inline constexpr Vec3 kKnifeReach{0.65f, 0.3f, 0.55f};
inline constexpr float kScrapeDepth = 0.42f;

struct Layout {
  PepperType type = PepperType::Belly;
  art::PepperLook pepper;
  float scale = 3.2f;
  std::vector<Vec2> seeds;  ///< On the cut face, from its middle, in world units.
  Vec2 knifeMin, knifeMax;  ///< The box of the scraping knife, from the middle of the face.
  Vec3 turn;                ///< The level's angles while the knife cuts.
  art::EaterLook gardener;
};

std::span<const Layout> Layouts();

}  // namespace zestivo::collect_seeds
